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
