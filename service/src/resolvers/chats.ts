import type { ServiceContext } from "../context.js";
import type { Db } from "../db/database.js";
import {
  listenersSeeingChat,
  scopeOf,
  type ChatScope,
  type Listener,
  type ScopeArgs,
} from "../domain/chats/chat-scope.js";
import { createRoom, roomOfTeam, roomsOfTeam } from "../domain/chats/meetingrooms.js";
import { privatOfMember, privatsOfMember } from "../domain/chats/privats.js";
import { markViewed } from "../domain/chats/reads.js";
import { notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import type { RootResolvers } from "./types.js";

async function getPrivats(
  _: unknown,
  _args: Record<string, never>,
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  return privatsOfMember(db, viewer.userId, teamId);
}

async function getMeetingrooms(
  _: unknown,
  _args: Record<string, never>,
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  return roomsOfTeam(db, teamId, viewer.userId);
}

async function getMeetingroom(
  _: unknown,
  args: { meetingroom: string },
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  const room = await roomOfTeam(db, args.meetingroom, teamId, viewer.userId);
  if (!room) throw notFound("Meetingroom");
  return room;
}

async function initiateMeetingroom(
  _: unknown,
  args: { id: string; project: string },
  { db, access }: ServiceContext,
) {
  const { userId } = await access.viewer();
  const space = await access.space(args.project);
  await createRoom(db, { id: args.id, teamId: space.teamId, authorId: userId });
  return roomOfTeam(db, args.id, space.teamId, userId);
}

async function lastViewed(_: unknown, args: ScopeArgs, { db, access, events }: ServiceContext) {
  const chat = await access.chat(scopeOf(args));
  const { userId } = await access.viewer();
  await markViewed(db, chat, userId);
  // The user's other tabs clear the chat's unread count too.
  if (chat.kind === "privat") events.publish("privat", userId, { privatId: chat.id });
  return true;
}

interface PendingChecks {
  listeners: Listener[];
  seeing: Promise<Set<Listener>>;
}

// Per event object, the checks of its subscribers on this instance still to be made.
const pendingChecks = new WeakMap<Db, WeakMap<object, PendingChecks>>();

/**
 * Whether the listener may hear of the event. The checks of the subscribers
 * an event reaches together go to the database as one query; each subscriber
 * still gets its own answer.
 */
function mayHear<E extends object>(
  db: Db,
  event: E,
  chat: ChatScope,
  listener: Listener,
  onArrival?: (db: Db, event: E) => void,
): Promise<boolean> {
  let ofDb = pendingChecks.get(db);
  if (!ofDb) pendingChecks.set(db, (ofDb = new WeakMap()));
  let pending = ofDb.get(event);
  if (!pending) {
    onArrival?.(db, event);
    const pendingOfDb = ofDb;
    const listeners: Listener[] = [];
    // Runs once the other subscribers of this delivery have asked too.
    const seeing = Promise.resolve().then(async () => {
      pendingOfDb.delete(event);
      return new Set(await listenersSeeingChat(db, chat, listeners));
    });
    pending = { listeners, seeing };
    ofDb.set(event, pending);
  }
  pending.listeners.push(listener);
  return pending.seeing.then((seeing) => seeing.has(listener));
}

/**
 * A subscription keyed by the subscriber: events are published to each user
 * who may be told, and checked again here, per event, against the live
 * session and what the user may see now. `onArrival` runs as the checks of
 * an event start, for work that can go on beside them.
 */
export function ownChatEvents<K extends "message" | "reaction" | "privat">(
  topic: K,
  chatOf: (event: ServiceEvents[K]) => ChatScope,
  onArrival?: (db: Db, event: ServiceEvents[K]) => void,
) {
  return async (_: unknown, _args: Record<string, never>, context: ServiceContext) => {
    const { userId, sessionId } = await context.access.viewer();
    const listener: Listener = { userId, sessionId };
    return context.events.subscribe(topic, userId, (event) =>
      mayHear(context.db, event, chatOf(event), listener, onArrival),
    );
  };
}

const subPrivat = {
  subscribe: ownChatEvents("privat", (event) => ({ kind: "privat", id: event.privatId })),
  resolve: async (event: ServiceEvents["privat"], _args: unknown, { db, access }: ServiceContext) =>
    privatOfMember(db, event.privatId, (await access.viewer()).userId),
};

export const chatResolvers: RootResolvers = {
  Query: { getPrivats, getMeetingrooms, getMeetingroom },
  Mutation: { lastViewed, initiateMeetingroom },
  Subscription: { subPrivat },
};
