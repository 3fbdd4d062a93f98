import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { canSeeChat, scopeOf, type ScopeArgs } from "../domain/chats/chat-scope.js";
import { publishMessage, publishPrivatChange, publishReaction } from "../domain/chats/events.js";
import { messageById, messagesOfChat, reactionById } from "../domain/chats/message-read.js";
import {
  createMessage,
  deleteMessage,
  editMessage,
  type EntityInput,
} from "../domain/chats/messages.js";
import { privatOfMember } from "../domain/chats/privats.js";
import { addReaction, reactionPlace, removeReaction } from "../domain/chats/reactions.js";
import { markViewed } from "../domain/chats/reads.js";
import { ServiceError, notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import type { RootResolvers } from "./types.js";

async function getMessages(
  _: unknown,
  args: ScopeArgs & { invitation?: string | null; first?: number | null },
  { db, access }: ServiceContext,
) {
  const chat = await access.chat(scopeOf(args));
  const offset = args.first ?? 0;
  if (offset < 0) throw new ServiceError("Invalid page");
  return messagesOfChat(db, chat, offset);
}

async function setMessage(
  _: unknown,
  args: ScopeArgs & {
    id?: string | null;
    body?: string | null;
    type?: string | null;
    file?: string | null;
    entities?: (EntityInput | null)[] | null;
    parentId?: string | null;
  },
  { db, access, events }: ServiceContext,
) {
  const chat = await access.chat(scopeOf(args));
  const id = await createMessage(db, {
    id: args.id,
    chat,
    authorId: (await access.viewer()).userId,
    body: args.body,
    type: args.type,
    fileId: args.file,
    entities: args.entities,
    parentId: args.parentId,
  });
  await publishMessage(db, events, id, chat);
  return messageById(db, id);
}

async function ediMessage(
  _: unknown,
  args: { id: string; body?: string | null },
  { db, access }: ServiceContext,
) {
  const { place } = await access.message(args.id);
  if (place.authorId !== (await access.viewer()).userId) {
    throw new ServiceError("You can only edit your own messages", "FORBIDDEN");
  }
  const current = await messageById(db, args.id);
  if (args.body !== undefined && args.body !== null) {
    await editMessage(db, args.id, args.body, current?.file != null);
  }
  return messageById(db, args.id);
}

async function lastViewed(_: unknown, args: ScopeArgs, { db, access, events }: ServiceContext) {
  const chat = await access.chat(scopeOf(args));
  const { userId } = await access.viewer();
  await markViewed(db, chat, userId);
  // The user's other tabs clear the chat's unread count too.
  if (chat.kind === "privat") events.publish("privat", userId, { privatId: chat.id });
  return true;
}

async function delMessage(
  _: unknown,
  args: { id: string },
  { db, access, events }: ServiceContext,
) {
  const { place, chat } = await access.message(args.id);
  if (place.authorId !== (await access.viewer()).userId) {
    throw new ServiceError("You can only delete your own messages", "FORBIDDEN");
  }
  const before = await messageById(db, args.id);
  await deleteMessage(db, args.id);
  // The chat's last message may have moved back.
  if (chat.kind === "privat") await publishPrivatChange(db, events, chat.id);
  return before && { ...before, body: "", file: null, entities: [], reactions: [], deleted: true };
}

async function setReaction(
  _: unknown,
  args: { messageId: string; emoji: string },
  { db, access, events }: ServiceContext,
) {
  const { chat } = await access.message(args.messageId);
  const id = await addReaction(db, args.messageId, (await access.viewer()).userId, args.emoji);
  await publishReaction(db, events, id, chat);
  return reactionById(db, id);
}

async function delReaction(_: unknown, args: { id: string }, { db, access }: ServiceContext) {
  const place = await reactionPlace(db, args.id);
  if (!place) throw notFound("Reaction");
  try {
    await access.message(place.messageId);
  } catch {
    throw notFound("Reaction");
  }
  if (place.userId !== (await access.viewer()).userId) {
    throw new ServiceError("You can only remove your own reactions", "FORBIDDEN");
  }
  await removeReaction(db, args.id);
  return { id: args.id };
}

/**
 * A subscription keyed by the subscriber: events are published to each user
 * who may be told, and checked again here, per event, against the live
 * session and what the user may see now.
 */
function ownEvents<K extends "message" | "reaction" | "privat">(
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

const subMessage = {
  subscribe: ownEvents("message", ({ db }, userId, event) => canSeeChat(db, event.chat, userId)),
  resolve: (event: ServiceEvents["message"], _args: unknown, { db }: ServiceContext) =>
    messageById(db, event.messageId),
};

const subReaction = {
  subscribe: ownEvents("reaction", ({ db }, userId, event) => canSeeChat(db, event.chat, userId)),
  resolve: (event: ServiceEvents["reaction"], _args: unknown, { db }: ServiceContext) =>
    reactionById(db, event.reactionId),
};

const subPrivat = {
  subscribe: ownEvents("privat", ({ db }, userId, event) =>
    canSeeChat(db, { kind: "privat", id: event.privatId }, userId),
  ),
  resolve: async (event: ServiceEvents["privat"], _args: unknown, { db, access }: ServiceContext) =>
    privatOfMember(db, event.privatId, (await access.viewer()).userId),
};

export const messageResolvers: RootResolvers = {
  Query: { getMessages },
  Mutation: { setMessage, ediMessage, delMessage, setReaction, delReaction, lastViewed },
  Subscription: { subMessage, subReaction, subPrivat },
};
