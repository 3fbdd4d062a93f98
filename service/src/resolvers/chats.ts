import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { canSeeChat, scopeOf, type ScopeArgs } from "../domain/chats/chat-scope.js";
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

/**
 * A subscription keyed by the subscriber: events are published to each user
 * who may be told, and checked again here, per event, against the live
 * session and what the user may see now.
 */
export function ownEvents<K extends "message" | "reaction" | "privat">(
  topic: K,
  visible: (context: ServiceContext, userId: string, event: ServiceEvents[K]) => Promise<boolean>,
) {
  return async (_: unknown, _args: Record<string, never>, context: ServiceContext) => {
    const viewer = await context.access.viewer();
    return context.events.subscribe(
      topic,
      viewer.userId,
      async (event) =>
        (await sessionAlive(context.db, viewer.sessionId)) &&
        (await visible(context, viewer.userId, event)),
    );
  };
}

const subPrivat = {
  subscribe: ownEvents("privat", ({ db }, userId, event) =>
    canSeeChat(db, { kind: "privat", id: event.privatId }, userId),
  ),
  resolve: async (event: ServiceEvents["privat"], _args: unknown, { db, access }: ServiceContext) =>
    privatOfMember(db, event.privatId, (await access.viewer()).userId),
};

export const chatResolvers: RootResolvers = {
  Query: { getPrivats, getMeetingrooms, getMeetingroom },
  Mutation: { lastViewed, initiateMeetingroom },
  Subscription: { subPrivat },
};
