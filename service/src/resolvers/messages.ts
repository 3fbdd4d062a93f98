import type { ServiceContext } from "../context.js";
import { canSeeChat, scopeOf, type ScopeArgs } from "../domain/chats/chat-scope.js";
import { publishPrivatChange } from "../domain/chats/events.js";
import { publishMessage, publishReaction } from "../domain/messages/events.js";
import { addReaction, reactionPlace, removeReaction } from "../domain/messages/reactions.js";
import { messageById, messagesOfChat, reactionById } from "../domain/messages/read.js";
import {
  createMessage,
  deleteMessage,
  editMessage,
  type EntityInput,
} from "../domain/messages/write.js";
import { ServiceError, notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import { ownEvents } from "./chats.js";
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

export const messageResolvers: RootResolvers = {
  Query: { getMessages },
  Mutation: { setMessage, ediMessage, delMessage, setReaction, delReaction },
  Subscription: { subMessage, subReaction },
};
