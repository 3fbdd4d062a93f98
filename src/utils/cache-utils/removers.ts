import { isReference } from "@apollo/client/utilities";
import {
  cacheOf,
  editRootLists,
  entityKey,
  guarded,
  idOf,
  type AnyCache,
  type CacheOrClient,
} from "./core";
import { findSubtaskIdsInCache } from "./tasks";

// Every remover ends with garbage collection, so evicted records and records
// only they referred to do not linger.

function withoutId(list: ReadonlyArray<unknown>, id: string, readId: (item: unknown) => unknown) {
  const next = list.filter((item) => readId(item) !== id);
  return next.length === list.length ? list : next;
}

function collect(cache: AnyCache, typename: string | undefined, id: string): void {
  if (typename) cache.evict({ id: entityKey(typename, id) });
  cache.gc();
}

/** Takes the record out of every stored variant of `field`, then evicts it when `type` is given. */
export function removeItemFromCache(
  target: CacheOrClient,
  id: string,
  field: string,
  type?: string,
): void {
  guarded(`Error removing ${type ?? "item"} from cache:`, () => {
    if (!id) return;
    const cache = cacheOf(target);
    editRootLists(cache, field, ({ list, details }) =>
      withoutId(list, id, (item) => details.readField("id", item as never) ?? idOf(item)),
    );
    collect(cache, type, id);
  });
}

type Remover = (target: CacheOrClient, id: string) => void;

function remover(field: string, type: string): Remover {
  return (target, id) => removeItemFromCache(target, id, field, type);
}

export const removeFileFromCache = remover("getFiles", "File");
export const removeMessageFromCache = remover("getMessages", "Message");
export const removeDocFromCache = remover("getWalls", "Wall");
export const removeEventFromCache = remover("getEvents", "Event");
export const removeAiConversationFromCache = remover("getAiConversations", "ConversationAi");
export const removeFolderFromCache = remover("getFolders", "Folder");
export const removeProjectFromCache = remover("getProjects", "Project");
export const removeTagFromCache = remover("getTags", "Tag");
export const removeStateFromCache = remover("getStatesProject", "StateProject");
export const removeTaskFromCache = remover("getTasks", "Task");

/**
 * Takes a task and its direct subtasks out of every task list and evicts the
 * task; the subtasks go with garbage collection once nothing refers to them.
 */
export function removeTaskWithSubtasksFromCache(target: CacheOrClient, taskId: string): void {
  guarded("Error removing task with subtasks from cache:", () => {
    if (!taskId) return;
    const cache = cacheOf(target);
    editRootLists(cache, "getTasks", ({ list, details }) => {
      const next = list.filter((item) => {
        if (details.readField("id", item as never) === taskId) return false;
        const parent = details.readField("parentTask", item as never);
        return idOf(parent) !== taskId;
      });
      return next.length === list.length ? list : next;
    });
    collect(cache, "Task", taskId);
  });
}

/**
 * Takes a task and every task below it out of every task list and evicts
 * them all; answers the ids removed, the task first.
 */
export function removeTaskTreeFromCache(target: CacheOrClient, taskId: string): string[] {
  const removed: string[] = [];
  guarded("Error removing task tree from cache:", () => {
    if (!taskId) return;
    const cache = cacheOf(target);
    removed.push(taskId, ...findSubtaskIdsInCache(cache, taskId, true));
    const ids = new Set(removed);
    editRootLists(cache, "getTasks", ({ list, details }) => {
      const next = list.filter((item) => !ids.has(String(details.readField("id", item as never))));
      return next.length === list.length ? list : next;
    });
    for (const id of removed) cache.evict({ id: entityKey("Task", id) });
    cache.gc();
  });
  return removed;
}

/** Takes a task's item out of every agenda list. */
export function removeTaskEventFromCache(target: CacheOrClient, taskId: string): void {
  guarded("Error removing task event from cache:", () => {
    if (!taskId) return;
    const cache = cacheOf(target);
    editRootLists(cache, "getEventsTasks", ({ list, details }) =>
      withoutId(list, taskId, (item) => details.readField("location", item as never)),
    );
    cache.gc();
  });
}

/** Takes a reaction off every listed message and evicts it. */
export function removeReactionCache(target: CacheOrClient, reactionId: string): void {
  guarded("Error removing reaction from cache:", () => {
    if (!reactionId) {
      console.warn("removeReactionCache: Invalid reaction ID");
      return;
    }
    const cache = cacheOf(target);
    const messages = new Set<string>();
    editRootLists(cache, "getMessages", ({ list }) => {
      for (const item of list) if (isReference(item)) messages.add(item.__ref);
      return list;
    });
    const ref = entityKey("Reaction", reactionId);
    for (const message of messages) {
      cache.modify({
        id: message,
        fields: {
          reactions: (value: unknown, { readField }) => {
            if (!Array.isArray(value)) return value;
            const next = value.filter(
              (item) =>
                !(isReference(item) && item.__ref === ref) &&
                readField("id", item as never) !== reactionId,
            );
            return next.length === value.length ? value : next;
          },
        },
      });
    }
    collect(cache, "Reaction", reactionId);
  });
}
