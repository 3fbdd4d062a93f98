import type { Reference } from "@apollo/client";
import {
  cacheOf,
  editRootLists,
  entityKey,
  guarded,
  idOf,
  isItem,
  toStoreValue,
  type AnyCache,
  type CacheOrClient,
  type Input,
} from "./core";

export type ScopeKey = "privat" | "task" | "project" | "meetingroom";

/** The chat a message belongs to, by the argument its message lists are stored under. */
export type MessageScope = Partial<Record<ScopeKey, string | { id: string } | null>>;

const SCOPE_ORDER: readonly ScopeKey[] = ["privat", "task", "project", "meetingroom"];

export const SCOPE_TYPENAMES: Readonly<Record<ScopeKey, string>> = {
  privat: "Privat",
  task: "Task",
  project: "Project",
  meetingroom: "Meetingroom",
};

const SYSTEM_TYPES = new Set(["Activity", "videoactivity"]);

// Relations of a message that may arrive as bare ids and are stored as references.
const MESSAGE_RELATIONS: Readonly<Record<string, string>> = {
  author: "User",
  privat: "Privat",
  project: "Project",
  task: "Task",
  meetingroom: "Meetingroom",
  file: "File",
};

/** The message as it is stored: its relations given by id become records to refer to. */
function messageRecord(message: Input): Input {
  const record: Input = { ...message, __typename: "Message" };
  for (const [field, typename] of Object.entries(MESSAGE_RELATIONS)) {
    if (typeof record[field] === "string")
      record[field] = { __typename: typename, id: record[field] };
  }
  return record;
}

/** The first scope present: the explicit one, else the message's own. */
export function resolveScope(
  message: Input,
  scope?: MessageScope | null,
): { key: ScopeKey; id: string } | null {
  for (const source of [scope ?? {}, message] as Input[]) {
    for (const key of SCOPE_ORDER) {
      const id = idOf(source[key]);
      if (id !== null) return { key, id };
    }
  }
  return null;
}

// Messages that already raised a chat's unread count, per cache: the service
// may send a message again (a reconnect, a second subscription), and that must
// not count twice. Kept short; old ids fall out first.
const COUNTED_LIMIT = 2000;
const counted = new WeakMap<object, Set<string>>();

function firstCount(cache: AnyCache, messageId: string): boolean {
  let seen = counted.get(cache);
  if (!seen) {
    seen = new Set();
    counted.set(cache, seen);
  }
  if (seen.has(messageId)) return false;
  seen.add(messageId);
  if (seen.size > COUNTED_LIMIT) seen.delete(seen.values().next().value as string);
  return true;
}

function later(current: unknown, candidate: string): string {
  if (typeof current !== "string") return candidate;
  const a = Date.parse(current);
  const b = Date.parse(candidate);
  return Number.isNaN(a) || Number.isNaN(b) || b >= a ? candidate : current;
}

/**
 * Puts a message first in every cached message list of its chat (unless it is
 * there already), then moves the chat's last-message time and, for someone
 * else's message, raises its unread count once.
 */
export function updateMessageCache(
  target: CacheOrClient,
  message: Input,
  scope?: MessageScope | null,
  currentUserId?: string | null,
): void {
  guarded("Error updating message cache:", () => {
    const id = idOf(message);
    const where = resolveScope(message, scope);
    if (id === null || where === null) return;
    const cache = cacheOf(target);
    const ref: Reference = { __ref: entityKey("Message", id) };
    let wasListed = false;
    editRootLists(cache, "getMessages", ({ list, args, details }) => {
      if (idOf(args[where.key]) !== where.id) return list;
      if (list.some((item) => isItem(item, ref, id))) {
        wasListed = true;
        return list;
      }
      const stored = toStoreValue(messageRecord(message), "message", details.toReference);
      return [stored, ...list];
    });

    const createdAt = message.createdAt;
    if (typeof createdAt !== "string" || SYSTEM_TYPES.has(String(message.type))) return;
    const authorId = idOf(message.author);
    const fromSomeoneElse =
      typeof currentUserId === "string" && currentUserId !== "" && authorId !== currentUserId;
    const raise = fromSomeoneElse && !wasListed && firstCount(cache, id);
    cache.modify({
      id: entityKey(SCOPE_TYPENAMES[where.key], where.id),
      fields: {
        lastMessage: (value: unknown) => later(value, createdAt),
        unread: (value: unknown) => (raise ? (typeof value === "number" ? value : 0) + 1 : value),
      },
    });
  });
}
