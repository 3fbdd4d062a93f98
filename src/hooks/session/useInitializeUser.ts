import { useEffect } from "react";
import { useApolloClient } from "@apollo/client";
import { useLocation } from "react-router-dom";
import { applyTheme } from "@/cindera";
import { useDashboardStore } from "@/components/stores/dashboard";
import { SET_IDBROWSER } from "@/js/queries/session";
import type { SetIdbrowserMutation, SetIdbrowserMutationVariables } from "@/js/types/graphql";
import { APP_WEB_DOMAIN, DEV_HOSTS } from "@/utils/constants/settings";
import { i18n, isLanguage } from "@/utils/i18n";
import { getStartedFlow, identifyUser, track } from "../analytics";
import { useConfigureWorkspace } from "../teams/useConfigureWorkspace";
import { useTeamCurrent } from "../teams/useTeamCurrent";
import { readSetting } from "../users/settings";
import { rememberDarkMode } from "../users/storage";
import { useCurrentUser } from "../users/useCurrentUser";
import { fetchToken } from "./push";
import {
  firstVisitEvents,
  teamOriginMove,
  welcomeDecision,
  welcomedOnboarding,
} from "./sessionStart";

// Guards for the page's lifetime: the dashboard may mount more than once, a
// team switch or a sign-in reloads the page.
const page = { checkedTeamId: null as string | null, userStarted: false, originChecked: false };

/** Test support: a fresh page. */
export function resetSessionStart(): void {
  page.checkedTeamId = null;
  page.userStarted = false;
  page.originChecked = false;
}

/** Finishes the session's set-up once the dashboard has its user and team. */
export function useInitializeUser(): void {
  const client = useApolloClient();
  const { pathname } = useLocation();
  const { user } = useCurrentUser();
  const { team } = useTeamCurrent();
  const { configureWorkspace } = useConfigureWorkspace();
  const dialogOpen = useDashboardStore((state) => state.modal !== null);
  const userId = user?.id ?? null;

  useEffect(() => {
    const decision = welcomeDecision({
      userId,
      team,
      checkedTeamId: page.checkedTeamId,
      pathname,
      dialogOpen,
    });
    if (decision === "wait" || !team) return;
    page.checkedTeamId = team.id;
    if (decision !== "open") return;
    // A failed save is ignored: the welcome shows again on a later visit.
    void configureWorkspace({ teamId: team.id, onboarding: welcomedOnboarding(team.onboarding) });
    const { setStep, setModal } = useDashboardStore.getState();
    setStep(0);
    setModal("welcomeuser");
  }, [userId, team, pathname, dialogOpen, configureWorkspace]);

  useEffect(() => {
    if (!user || page.userStarted) return;
    page.userStarted = true;
    identifyUser(user);
    void registerPushToken(client);
    for (const event of firstVisitEvents(user)) {
      if (event.kind === "flow") getStartedFlow(event.action, event.label);
      else track(event.name, { userId: event.userId });
    }
    const dark = readSetting(user.settings, "darkmode");
    applyTheme(dark ? "dark" : "light");
    rememberDarkMode(dark);
    if (isLanguage(user.language) && i18n.language !== user.language) {
      void i18n.changeLanguage(user.language);
    }
  }, [client, user]);

  const slug = team?.url;
  const hasTeam = team !== null;
  useEffect(() => {
    if (!userId || !hasTeam || page.originChecked) return;
    page.originChecked = true;
    const { location } = window;
    const target = teamOriginMove(slug, location, APP_WEB_DOMAIN, DEV_HOSTS);
    if (target) location.assign(target);
  }, [userId, hasTeam, slug]);
}

async function registerPushToken(client: ReturnType<typeof useApolloClient>): Promise<void> {
  const token = await fetchToken();
  if (!token) return;
  try {
    await client.mutate<SetIdbrowserMutation, SetIdbrowserMutationVariables>({
      mutation: SET_IDBROWSER,
      variables: { token },
    });
    track("user_device_token_updated");
  } catch (error) {
    console.warn("Could not register this browser for notifications:", error);
  }
}
