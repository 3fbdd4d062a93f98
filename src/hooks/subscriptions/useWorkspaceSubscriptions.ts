import { useApolloClient, useQuery, useSubscription } from "@apollo/client";
import type { DocumentNode } from "graphql";
import { useMemo, useRef } from "react";
import { useTranslation } from "react-i18next";
import { useLocation, useNavigate, useParams } from "react-router-dom";
import { showToast } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import {
  SUB_DOC,
  SUB_EVENT,
  SUB_FILE,
  SUB_FOLDER,
  SUB_GITHUB_INSTALLATION,
  SUB_MESSAGE,
  SUB_PRIVAT,
  SUB_PROJECT,
  SUB_REACTION,
  SUB_TASK,
  SUB_TEAM,
  SUB_USER,
} from "@/js/queries/subscriptions";
import { GET_TEAM } from "@/js/queries/teams";
import { GET_USER } from "@/js/queries/users";
import { sound } from "@/js/sounds";
import type { GetTeamQuery, GetUserQuery } from "@/js/types/graphql";
import {
  updateDocCache,
  updateEventCache,
  updateFileCache,
  updateFolderCache,
  updateGithubInstallationCache,
  updateReactionCache,
  updateTaskCache,
  updateUserCache,
} from "@/utils/cache-utils";
import { APP_WEB_DOMAIN, DEV_HOSTS } from "@/utils/constants/settings";
import { readUserCookie } from "@/utils/service/cookies";
import { teamHost } from "../auth/teamOrigin";
import { setNotificationFavicon } from "../notifications/favicon";
import {
  onMessage,
  onPrivat,
  onProject,
  onTask,
  onTeam,
  type RouteState,
  type SubscribedMessage,
  type SubscribedPrivat,
  type SubscribedProject,
  type SubscribedTask,
  type SubscribedTeam,
  type SubscriptionEffects,
} from "./handlers";

type CacheRecord = Parameters<typeof updateTaskCache>[1];

/** One subscription whose single root field's record goes to `handle`. */
function useLiveRecords<T>(
  document: DocumentNode,
  handle: (record: T | null) => void,
  options: { skip?: boolean; variables?: { [name: string]: string } } = {},
) {
  // Handlers read the latest route and user through refs: a new function
  // each render must not restart the subscription.
  const latest = useRef(handle);
  latest.current = handle;
  useSubscription(document, {
    skip: options.skip,
    variables: options.variables,
    onData: ({ data }) => {
      const fields = data.data as { [field: string]: unknown } | undefined;
      const record = fields ? Object.values(fields)[0] : null;
      latest.current((record ?? null) as T | null);
    },
  });
}

/**
 * Opens the workspace's live events once for the dashboard: each waits for
 * what it needs (the session cookie, the cached team or user) and restarts
 * when its variables change.
 */
export function useWorkspaceSubscriptions(): void {
  const client = useApolloClient();
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const params = useParams();
  const { t } = useTranslation();
  const setChat = useDashboardStore((state) => state.setChat);

  const { data: userData } = useQuery<GetUserQuery>(GET_USER, { fetchPolicy: "cache-only" });
  const { data: teamData } = useQuery<GetTeamQuery>(GET_TEAM, { fetchPolicy: "cache-only" });
  const userId = userData?.getUser?.id ?? null;
  const teamId = teamData?.getTeam?.id ?? null;
  const signedIn = readUserCookie() !== null;

  const route = useRef<RouteState>({ project: null, category: null, chatId: null });
  const onChats = pathname === "/chats" || pathname.startsWith("/chats/");
  route.current = {
    project: !onChats && params.project !== "overview" ? (params.project ?? null) : null,
    category: onChats ? null : (params.category ?? null),
    chatId: onChats ? (params.chatid ?? null) : null,
  };
  const current = useRef({ userId, teamId });
  current.current = { userId, teamId };

  const effects = useMemo<SubscriptionEffects>(
    () => ({
      client,
      currentUserId: () => readUserCookie()?.id ?? current.current.userId,
      currentTeamId: () => current.current.teamId,
      route: () => route.current,
      navigate: (path) => navigate(path),
      assign: (url) => window.location.assign(url),
      teamAddress: (team) =>
        `${window.location.protocol}//${teamHost(team.url, window.location, APP_WEB_DOMAIN, DEV_HOSTS)}`,
      openChat: (chatId) => setChat(chatId),
      playSound: (name) => void sound(name),
      toast: showToast,
      setFavicon: (count) => setNotificationFavicon(count),
      openLabel: t("subscriptions.open"),
    }),
    [client, navigate, setChat, t],
  );

  const byTeam = { skip: teamId === null, variables: teamId ? { team: teamId } : undefined };
  useLiveRecords<SubscribedMessage>(SUB_MESSAGE, (m) => onMessage(effects, m), {
    skip: !signedIn,
  });
  useLiveRecords<SubscribedPrivat>(SUB_PRIVAT, (p) => onPrivat(effects, p));
  useLiveRecords<SubscribedProject>(SUB_PROJECT, (p) => onProject(effects, p));
  useLiveRecords<SubscribedTask>(SUB_TASK, (task) => onTask(effects, task), byTeam);
  useLiveRecords(SUB_FILE, merge(effects, updateFileCache), byTeam);
  useLiveRecords(SUB_FOLDER, merge(effects, updateFolderCache), byTeam);
  useLiveRecords(SUB_DOC, merge(effects, updateDocCache), byTeam);
  useLiveRecords(SUB_EVENT, merge(effects, updateEventCache));
  useLiveRecords<SubscribedTeam>(SUB_TEAM, (team) => onTeam(effects, team), {
    skip: userId === null,
    variables: userId ? { user: userId } : undefined,
  });
  useLiveRecords(SUB_USER, merge(effects, updateUserCache), byTeam);
  useLiveRecords(SUB_REACTION, merge(effects, updateReactionCache), { skip: !signedIn });
  useLiveRecords(SUB_GITHUB_INSTALLATION, merge(effects, updateGithubInstallationCache), {
    skip: !signedIn,
  });
}

function merge(
  effects: SubscriptionEffects,
  update: (client: SubscriptionEffects["client"], record: CacheRecord) => void,
) {
  return (record: CacheRecord | null) => {
    if (record) update(effects.client, record);
  };
}
