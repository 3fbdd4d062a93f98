import { type Reference } from "@apollo/client";
import { isReference } from "@apollo/client/utilities";
import {
  cacheOf,
  editRootLists,
  entityKey,
  guarded,
  idOf,
  parseStoreFieldName,
  placeInList,
  readEntity,
  relationId,
  withEntity,
  writeFields,
  type AnyCache,
  type CacheOrClient,
  type Input,
} from "./core";
import { taskBelongs } from "./membership";

function durationOf(cache: AnyCache, entry: unknown): number {
  if (entry === null || typeof entry !== "object") return 0;
  const given = (entry as { duration?: unknown }).duration;
  if (typeof given === "number") return given;
  const id = idOf(entry);
  const stored = id === null ? null : readEntity(cache, entityKey("TrackingTime", id));
  return typeof stored?.duration === "number" ? stored.duration : 0;
}

/**
 * The input with `totalTrackedTime` derived from the given entries, unless the
 * input itself names a total after them.
 */
function withTrackedTotal(cache: AnyCache, task: Input): Input {
  const keys = Object.keys(task);
  const entries = task.trackingTimes;
  if (!Array.isArray(entries)) return task;
  const explicitAfter =
    keys.indexOf("totalTrackedTime") > keys.indexOf("trackingTimes") &&
    task.totalTrackedTime !== undefined;
  if (explicitAfter) return task;
  const total = entries.reduce<number>((sum, entry) => sum + durationOf(cache, entry), 0);
  return { ...task, totalTrackedTime: total };
}

/**
 * Writes a task's fields, then puts it in every cached task list where it
 * belongs (replacing it in place, or first when new) and out of the lists of
 * other spaces, and points every cached single fetch of it at the entity.
 */
export function updateTaskCache(target: CacheOrClient, task: Input): void {
  guarded("Error updating task cache:", () => {
    const id = idOf(task);
    if (id === null) {
      console.warn("updateTaskCache called without task.id - this should not happen");
      return;
    }
    const cache = cacheOf(target);
    const entity = writeFields(cache, "Task", withTrackedTotal(cache, task));
    const project = relationId(entity, task, "project");
    const ref: Reference = { __ref: entityKey("Task", id) };
    editRootLists(cache, "getTasks", ({ list, args, details }) =>
      withEntity(details, { __typename: "Task", id }, list, () =>
        placeInList(list, ref, id, taskBelongs(args, { project }), "prepend"),
      ),
    );
    cache.modify({
      id: "ROOT_QUERY",
      fields: {
        getTask: (value: unknown, { storeFieldName, toReference }) => {
          if (parseStoreFieldName(storeFieldName).id !== id) return value;
          if (isReference(value) && value.__ref === ref.__ref) return value;
          return toReference({ __typename: "Task", id }, true) ?? value;
        },
      },
    });
  });
}

/** Each listed task's parent, read from every cached task list. */
function parentsInLists(cache: AnyCache): Map<string, string | null> {
  const parents = new Map<string, string | null>();
  editRootLists(cache, "getTasks", ({ list, details }) => {
    for (const item of list) {
      const id = idOf(details.readField("id", item as never) ?? item);
      if (id !== null) parents.set(id, idOf(details.readField("parentTask", item as never)));
    }
    return list;
  });
  return parents;
}

/**
 * The subtasks of a task among the loaded tasks: its direct subtasks, or with
 * `deep` every task below it, nearest first.
 */
export function findSubtaskIdsInCache(target: CacheOrClient, taskId: string, deep = false) {
  const parents = parentsInLists(cacheOf(target));
  const found: string[] = [];
  const seen = new Set([taskId]);
  for (let level = new Set([taskId]); level.size > 0;) {
    const next: string[] = [];
    for (const [id, parent] of parents) {
      if (parent !== null && level.has(parent) && !seen.has(id)) {
        seen.add(id);
        next.push(id);
      }
    }
    found.push(...next);
    level = new Set(deep ? next : []);
  }
  return found;
}

/**
 * Writes one position field of many tasks at once (a column numbered afresh);
 * only tasks the cache holds are touched.
 */
export function setTaskPositionsInCache(
  target: CacheOrClient,
  field: string,
  ids: readonly string[],
  positions: readonly number[],
): void {
  guarded("Error updating task positions in cache:", () => {
    const cache = cacheOf(target);
    ids.forEach((id, index) => {
      const position = positions[index];
      if (typeof position !== "number") return;
      cache.modify({
        id: entityKey("Task", id),
        fields: { [field]: () => position },
      });
    });
  });
}
