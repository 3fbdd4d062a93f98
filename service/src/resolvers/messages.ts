import { Kind, type GraphQLResolveInfo, type SelectionNode } from "graphql";
import type { ServiceContext } from "../context.js";
import type { Db } from "../db/database.js";
import { scopeOf, type ScopeArgs } from "../domain/chats/chat-scope.js";
import { publishPrivatChange } from "../domain/chats/events.js";
import { publishMessage, publishReaction } from "../domain/messages/events.js";
import { addReaction, reactionPlace, removeReaction } from "../domain/messages/reactions.js";
import {
  ALL_PARTS,
  NO_PARTS,
  asDeleted,
  messageById,
  messagesOfChat,
  reactionById,
  type MessageParts,
} from "../domain/messages/read.js";
import {
  createMessage,
  deleteMessage,
  editMessage,
  type EntityInput,
} from "../domain/messages/write.js";
import { ServiceError, notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import { ownChatEvents } from "./chats.js";
import type { RootResolvers } from "./types.js";

/** The fields the query asks of the record this resolver returns, fragments included. */
function fieldsAsked(info: GraphQLResolveInfo): Set<string> {
  const names = new Set<string>();
  const visit = (selections: readonly SelectionNode[]) => {
    for (const selection of selections) {
      if (selection.kind === Kind.FIELD) names.add(selection.name.value);
      else if (selection.kind === Kind.INLINE_FRAGMENT) visit(selection.selectionSet.selections);
      else visit(info.fragments[selection.name.value]?.selectionSet.selections ?? []);
    }
  };
  for (const node of info.fieldNodes) visit(node.selectionSet?.selections ?? []);
  return names;
}

/** The lists of a message worth reading: those the query asks for. */
function partsAsked(info: GraphQLResolveInfo, asked = fieldsAsked(info)): MessageParts {
  return {
    entities: asked.has("entities"),
    reactions: asked.has("reactions"),
    replies: asked.has("replies"),
  };
}

async function getMessages(
  _: unknown,
  args: ScopeArgs & { invitation?: string | null; first?: number | null },
  { db, access }: ServiceContext,
  info: GraphQLResolveInfo,
) {
  const chat = await access.chat(scopeOf(args));
  const offset = args.first ?? 0;
  if (offset < 0) throw new ServiceError("Invalid page");
  return messagesOfChat(db, chat, offset, partsAsked(info));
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
  info: GraphQLResolveInfo,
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
  // The sender often wants the id alone: it has just been written.
  const asked = fieldsAsked(info);
  if ([...asked].every((field) => field === "id" || field === "__typename")) return { id };
  return messageById(db, id, partsAsked(info, asked));
}

async function ediMessage(
  _: unknown,
  args: { id: string; body?: string | null },
  { db, access }: ServiceContext,
  info: GraphQLResolveInfo,
) {
  const { place } = await access.message(args.id);
  if (place.authorId !== (await access.viewer()).userId) {
    throw new ServiceError("You can only edit your own messages", "FORBIDDEN");
  }
  const current = await messageById(db, args.id, NO_PARTS);
  if (args.body !== undefined && args.body !== null) {
    await editMessage(db, args.id, args.body, current?.file != null);
  }
  return messageById(db, args.id, partsAsked(info));
}

async function delMessage(
  _: unknown,
  args: { id: string },
  { db, access, events }: ServiceContext,
  info: GraphQLResolveInfo,
) {
  const { place, chat } = await access.message(args.id);
  if (place.authorId !== (await access.viewer()).userId) {
    throw new ServiceError("You can only delete your own messages", "FORBIDDEN");
  }
  const before = await messageById(db, args.id, partsAsked(info));
  await deleteMessage(db, args.id);
  // The chat's last message may have moved back.
  if (chat.kind === "privat") await publishPrivatChange(db, events, chat.id);
  return before && asDeleted(before);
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
 * One read per event on this instance, shared by all its subscribers here:
 * an event reaches them as one object, and each has passed its own check
 * before it is resolved. What is read does not depend on who reads it.
 */
class ReadPerEvent<E extends object, T> {
  private readonly reads = new WeakMap<Db, WeakMap<E, Promise<T>>>();

  constructor(private readonly load: (db: Db, event: E) => Promise<T>) {}

  of(db: Db, event: E): Promise<T> {
    let ofDb = this.reads.get(db);
    if (!ofDb) this.reads.set(db, (ofDb = new WeakMap()));
    let read = ofDb.get(event);
    if (!read) {
      ofDb.set(event, (read = this.load(db, event)));
      // Started early, it may fail with no subscriber left to hear of it.
      read.catch(() => undefined);
    }
    return read;
  }
}

// Every list, whatever each subscriber selects: one read serves them all.
const newMessages = new ReadPerEvent((db, event: ServiceEvents["message"]) =>
  messageById(db, event.messageId, ALL_PARTS),
);

const newReactions = new ReadPerEvent((db, event: ServiceEvents["reaction"]) =>
  reactionById(db, event.reactionId),
);

const subMessage = {
  // The read starts beside the subscribers' checks; it reaches only those who pass.
  subscribe: ownChatEvents(
    "message",
    (event) => event.chat,
    (db, event) => void newMessages.of(db, event),
  ),
  resolve: (event: ServiceEvents["message"], _args: unknown, { db }: ServiceContext) =>
    newMessages.of(db, event),
};

const subReaction = {
  subscribe: ownChatEvents(
    "reaction",
    (event) => event.chat,
    (db, event) => void newReactions.of(db, event),
  ),
  resolve: (event: ServiceEvents["reaction"], _args: unknown, { db }: ServiceContext) =>
    newReactions.of(db, event),
};

export const messageResolvers: RootResolvers = {
  Query: { getMessages },
  Mutation: { setMessage, ediMessage, delMessage, setReaction, delReaction },
  Subscription: { subMessage, subReaction },
};
