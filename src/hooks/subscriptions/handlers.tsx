import type { ApolloClient } from "@apollo/client";
import type { ToastOptions } from "@/cindera";
import { Avatar } from "@/cindera";
import { GET_PROJECTS } from "@/js/queries/spaces";
import type { SoundName } from "@/js/sounds";
import type {
  GetProjectsQuery,
  SubMessageSubscription,
  SubPrivatSubscription,
  SubProjectSubscription,
  SubTaskSubscription,
  SubTeamSubscription,
} from "@/js/types/graphql";
import { blocknoteToPlainText } from "@/js/utils/text";
import {
  updateMessageCache,
  updatePrivatCache,
  updateSpaceCache,
  updateTaskCache,
  updateTeamCache,
} from "@/utils/cache-utils";
import { calculateUnreadCounts } from "../messages/unreadCount";
import { spaceList } from "../spaces/spaceList";
import { refetchSpaceStates } from "../tasks/liveStates";
import { applyTaskDeletion } from "../tasks/taskRemoval";

export type SubscribedMessage = NonNullable<SubMessageSubscription["subMessage"]>;
export type SubscribedPrivat = NonNullable<SubPrivatSubscription["subPrivat"]>;
export type SubscribedProject = NonNullable<SubProjectSubscription["subProject"]>;
export type SubscribedTeam = NonNullable<SubTeamSubscription["subTeam"]>;
export type SubscribedTask = NonNullable<SubTaskSubscription["subTask"]>;

/** Where the browser is, read when an event arrives. */
export interface RouteState {
  /** The space in the address, or null for all spaces and the chats view. */
  project: string | null;
  /** The category segment, if any. */
  category: string | null;
  /** The chat open in the route ("/chats/<id>"), if any. */
  chatId: string | null;
}

/** What the handlers may touch outside the cache; swapped out in tests. */
export interface SubscriptionEffects {
  client: ApolloClient<object>;
  currentUserId(): string | null;
  currentTeamId(): string | null;
  route(): RouteState;
  navigate(path: string): void;
  /** Leaves for another origin (a team's web address). */
  assign(url: string): void;
  teamAddress(team: SubscribedTeam): string;
  openChat(chatId: string): void;
  playSound(name: SoundName): void;
  toast(options: ToastOptions): void;
  setFavicon(count: number): void;
  openLabel: string;
}

export const MESSAGE_TOAST_DURATION = 50_000;

function recount(effects: SubscriptionEffects): void {
  effects.setFavicon(calculateUnreadCounts(effects.client, effects.route().chatId));
}

function messageIcon(message: SubscribedMessage) {
  const place = message.task ?? message.project;
  if (place) {
    return (
      <Avatar
        src={place.logo}
        name={(place.name ?? "").trim().charAt(0)}
        color={place.color}
        shape="square"
        size="sm"
      />
    );
  }
  const author = message.author;
  return (
    <Avatar
      src={author?.profileImg}
      name={`${author?.firstname ?? ""} ${author?.lastname ?? ""}`.trim()}
      size="sm"
    />
  );
}

/** The chat a message belongs to, as the side panel opens it. */
export function chatOfMessage(message: SubscribedMessage): string | null {
  return (
    message.privat?.id ?? message.task?.id ?? message.project?.id ?? message.meetingroom?.id ?? null
  );
}

export function onMessage(effects: SubscriptionEffects, message: SubscribedMessage | null): void {
  if (!message?.author) return;
  const currentUserId = effects.currentUserId();
  updateMessageCache(effects.client, message, null, currentUserId);
  if (message.type === "Activity" || message.author.id === currentUserId) return;

  // Played at once: background tabs throttle animation frames.
  effects.playSound("message");
  const chatId = chatOfMessage(message);
  effects.toast({
    variant: "info",
    icon: messageIcon(message),
    title: `${message.author.firstname ?? ""} ${message.author.lastname ?? ""}: `,
    description: blocknoteToPlainText(message.body ?? ""),
    action: chatId
      ? { text: effects.openLabel, onClick: () => effects.openChat(chatId) }
      : undefined,
    duration: MESSAGE_TOAST_DURATION,
  });
  recount(effects);
}

export function onPrivat(effects: SubscriptionEffects, privat: SubscribedPrivat | null): void {
  if (!privat?.id || !privat.name) {
    console.warn("[SUB_PRIVAT] Received malformed data, skipping cache update:", privat);
    return;
  }
  updatePrivatCache(effects.client, privat);
  recount(effects);
}

/** The first space of the user's list, in the sidebar's order. */
function firstSpaceId(effects: SubscriptionEffects, userId: string): string | null {
  const data = effects.client.cache.readQuery<GetProjectsQuery>({ query: GET_PROJECTS });
  return spaceList(data?.getProjects, userId)[0]?.id ?? null;
}

export function onProject(effects: SubscriptionEffects, project: SubscribedProject | null): void {
  if (!project) return;
  updateSpaceCache(effects.client, project);
  // A space's states changed (or the space itself): open boards read them again.
  refetchSpaceStates(effects.client, project.id);
  const userId = effects.currentUserId();
  const route = effects.route();
  const removed =
    userId !== null &&
    route.project === project.id &&
    project.users != null &&
    !project.users.some((user) => user.id === userId);
  if (removed) {
    const first = firstSpaceId(effects, userId);
    const category = route.category ? `/${route.category}` : "";
    effects.navigate(first ? `/${first}${category}` : `/overview${category}`);
  }
  recount(effects);
}

/**
 * A task changed by someone. A task deleted, or moved to a space the user is
 * not in, comes without space and state: it leaves, with every task below it
 * and its agenda items, instead of being merged.
 */
export function onTask(effects: SubscriptionEffects, task: SubscribedTask | null): void {
  if (!task?.id) return;
  if (task.project == null && task.stateProject == null) {
    applyTaskDeletion(effects.client, task.id, true);
  } else {
    updateTaskCache(effects.client, task);
  }
  recount(effects);
}

export function onTeam(effects: SubscriptionEffects, team: SubscribedTeam | null): void {
  if (!team) return;
  const userId = effects.currentUserId();
  updateTeamCache(effects.client, team, userId);
  const switchedElsewhere =
    team.id !== effects.currentTeamId() &&
    userId !== null &&
    (team.users ?? []).some((user) => user?.id === userId);
  if (switchedElsewhere) effects.assign(`${effects.teamAddress(team)}/overview`);
}
