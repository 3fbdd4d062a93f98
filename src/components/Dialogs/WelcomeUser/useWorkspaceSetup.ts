import { useEffect, useRef } from "react";
import { useApolloClient } from "@apollo/client";
import { useTranslation } from "react-i18next";
import { showToast } from "@/cindera";
import { useDashboardStore } from "@/components/stores/dashboard";
import { useOnboardingStore } from "@/components/stores/onboarding";
import { useConfigureWorkspace } from "@/hooks/teams/useConfigureWorkspace";
import { useTeamCurrent } from "@/hooks/teams/useTeamCurrent";
import { setupOnboarding } from "./questions";

/** How long the setting-up page shows at least, so it reads as a step and not a flicker. */
export const SETUP_MINIMUM_MS = 1200;

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/**
 * Saves the answers once the team is known, then refreshes what the page shows
 * and closes the dialog. If the page was left meanwhile (another dialog opened,
 * the step moved), the dialog and the step are no longer this page's to change.
 */
export function useWorkspaceSetup(minimumMs = SETUP_MINIMUM_MS): void {
  const { t } = useTranslation();
  const client = useApolloClient();
  const { team } = useTeamCurrent();
  const { configureWorkspace } = useConfigureWorkspace();
  const teamId = team?.id ?? null;
  const started = useRef(false);
  const onPage = useRef(true);

  useEffect(() => {
    onPage.current = true;
    return () => {
      onPage.current = false;
    };
  }, []);

  useEffect(() => {
    if (!teamId || started.current) return;
    started.current = true;
    const onboarding = setupOnboarding(useOnboardingStore.getState().answers);
    void (async () => {
      const [saved] = await Promise.all([
        configureWorkspace({ teamId, onboarding }),
        pause(minimumMs),
      ]);
      if (saved) {
        client.refetchQueries({ include: "active" }).catch((error: unknown) => {
          console.warn("Could not refresh after the workspace set-up:", error);
        });
      } else {
        showToast({
          variant: "error",
          title: t("onboarding.welcome.failed.title"),
          description: t("onboarding.welcome.failed.text"),
        });
      }
      const { modal, step, setStep, setModal } = useDashboardStore.getState();
      if (!onPage.current || modal?.type !== "welcomeuser" || step !== 2) return;
      setStep(0);
      setModal();
    })();
  }, [teamId, client, configureWorkspace, minimumMs, t]);
}
