import type { Reference } from "@apollo/client";
import {
  cacheOf,
  editRootLists,
  entityKey,
  guarded,
  idOf,
  isItem,
  placeInList,
  toStoreValue,
  withEntity,
  writeFields,
  type CacheOrClient,
  type Input,
} from "./core";
import { SCOPE_TYPENAMES, type ScopeKey } from "./messages";

// Records listed in one flat list each: write the fields, then replace the
// record in place or put it first.

function upsertFlat(target: CacheOrClient, typename: string, field: string, record: Input): void {
  const id = idOf(record);
  if (id === null) return;
  const cache = cacheOf(target);
  writeFields(cache, typename, record);
  const ref: Reference = { __ref: entityKey(typename, id) };
  editRootLists(cache, field, ({ list, details }) =>
    withEntity(details, { __typename: typename, id }, list, () =>
      placeInList(list, ref, id, true, "prepend"),
    ),
  );
}

export function updateSpaceCache(target: CacheOrClient, project: Input): void {
  guarded("Error updating space cache:", () =>
    upsertFlat(target, "Project", "getProjects", project),
  );
}

export function updatePrivatCache(target: CacheOrClient, privat: Input): void {
  guarded("Error updating privat cache:", () => {
    if (idOf(privat) === null) {
      console.warn("[updatePrivatCache] Missing required id field:", privat);
      return;
    }
    upsertFlat(target, "Privat", "getPrivats", privat);
  });
}

/** Tags are only ever added to a list by the tag list's own query. */
export function updateTagCache(target: CacheOrClient, tag: Input): void {
  guarded("Error updating tag cache:", () => {
    if (idOf(tag) === null) return;
    writeFields(cacheOf(target), "Tag", tag);
  });
}

export function updateUserCache(target: CacheOrClient, user: Input): void {
  guarded("Error updating user cache:", () => upsertFlat(target, "User", "getUsers", user));
}

export function updateGithubInstallationCache(target: CacheOrClient, installation: Input): void {
  guarded("Error updating GitHub installation cache:", () =>
    upsertFlat(target, "GithubInstallation", "getGithubInstallations", installation),
  );
}

/** Puts an AI message first in its conversation's lists and moves the conversation's time. */
export function updateMessageAICache(
  target: CacheOrClient,
  message: Input,
  conversationId: string,
): void {
  guarded("Error updating AI message cache:", () => {
    const id = idOf(message);
    if (id === null || !conversationId) return;
    const cache = cacheOf(target);
    const ref: Reference = { __ref: entityKey("MessageAi", id) };
    editRootLists(cache, "getAiMessages", ({ list, args, details }) => {
      if (idOf(args.aiconversation) !== conversationId) return list;
      if (list.some((item) => isItem(item, ref, id))) return list;
      return [
        toStoreValue({ ...message, __typename: "MessageAi" }, "message", details.toReference),
        ...list,
      ];
    });
    const createdAt = message.createdAt;
    if (createdAt === undefined) return;
    cache.modify({
      id: entityKey("ConversationAi", conversationId),
      fields: { lastMessage: () => createdAt },
    });
  });
}

const LAST_VIEWED_ORDER: readonly ScopeKey[] = ["privat", "task", "project", "meetingroom"];

/** The user has just seen this chat: nothing unread, viewed now. */
export function updateLastViewedCache(
  target: CacheOrClient,
  chat: Partial<Record<ScopeKey, string | null>>,
): void {
  guarded("Error updating last viewed cache:", () => {
    const key = LAST_VIEWED_ORDER.find((k) => idOf(chat[k]) !== null);
    if (key === undefined) return;
    const now = new Date().toISOString();
    cacheOf(target).modify({
      id: entityKey(SCOPE_TYPENAMES[key], idOf(chat[key]) as string),
      fields: { updated: () => now, unread: () => 0 },
    });
  });
}

/** Adds a reaction to its message's reactions unless it is there already. */
export function updateReactionCache(target: CacheOrClient, reaction: Input): void {
  guarded("Error updating reaction cache:", () => {
    const messageId = idOf(reaction.message);
    if (messageId === null) {
      console.warn("updateReactionCache: Invalid reaction data - missing message");
      return;
    }
    const id = idOf(reaction);
    if (id === null) return;
    const ref: Reference = { __ref: entityKey("Reaction", id) };
    cacheOf(target).modify({
      id: entityKey("Message", messageId),
      fields: {
        reactions: (value: unknown, { toReference }) => {
          const list = Array.isArray(value) ? value : [];
          if (list.some((item) => isItem(item, ref, id))) return value;
          const record = {
            ...reaction,
            __typename: "Reaction",
            message: { __typename: "Message", id: messageId },
          };
          const stored = toStoreValue(record, "reactions", toReference);
          return [...list, stored];
        },
      },
    });
  });
}
