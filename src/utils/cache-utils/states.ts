import type { Reference } from "@apollo/client";
import {
  cacheOf,
  editRootLists,
  entityKey,
  guarded,
  idOf,
  placeInList,
  withEntity,
  writeFields,
  type CacheOrClient,
  type Input,
} from "./core";

// A space's task states live in the list stored for `getStatesProject` with
// that space's id; the tasks refer to the state entities.

const STATE = "StateProject";

function spaceOf(args: Record<string, unknown>): string | null {
  return typeof args.project === "string" ? args.project : null;
}

/** Writes a state and appends it to its space's state list when missing. */
export function updateStateCache(target: CacheOrClient, state: Input, project: string): void {
  guarded("Error updating state cache:", () => {
    const id = idOf(state);
    if (id === null) return;
    const cache = cacheOf(target);
    writeFields(cache, STATE, state);
    const ref: Reference = { __ref: entityKey(STATE, id) };
    editRootLists(cache, "getStatesProject", ({ list, args, details }) =>
      spaceOf(args) !== project
        ? list
        : withEntity(details, { __typename: STATE, id }, list, () =>
            placeInList(list, ref, id, true, "append"),
          ),
    );
  });
}

/**
 * A space's states in a new order: their positions written and the stored
 * list rearranged to match (states the list does not hold are left out).
 */
export function setStatesInCache(
  target: CacheOrClient,
  project: string,
  states: ReadonlyArray<{ id: string; position: number }>,
): void {
  guarded("Error reordering states in cache:", () => {
    const cache = cacheOf(target);
    for (const state of states) writeFields(cache, STATE, { ...state });
    editRootLists(cache, "getStatesProject", ({ list, args }) => {
      if (spaceOf(args) !== project) return list;
      const byId = new Map(list.map((item) => [idOf(item), item]));
      const ordered = states.flatMap((state) => (byId.has(state.id) ? [byId.get(state.id)] : []));
      const rest = list.filter((item) => !states.some((s) => s.id === idOf(item)));
      return [...ordered, ...rest];
    });
  });
}

/**
 * Points every listed task of one state at another (null takes them out of
 * the task lists' view), as the service does when a state is deleted.
 */
export function moveStateTasksInCache(
  target: CacheOrClient,
  from: string,
  to: { id: string } | null,
): void {
  guarded("Error moving tasks of a state in cache:", () => {
    const cache = cacheOf(target);
    const tasks = new Set<string>();
    editRootLists(cache, "getTasks", ({ list, details }) => {
      for (const item of list) {
        if (idOf(details.readField("stateProject", item as never)) !== from) continue;
        const id = details.readField("id", item as never);
        if (typeof id === "string") tasks.add(id);
      }
      return list;
    });
    for (const id of tasks) {
      cache.modify({
        id: entityKey("Task", id),
        fields: {
          stateProject: (_value, { toReference }) =>
            to === null ? null : (toReference({ __typename: STATE, id: to.id }) ?? null),
        },
      });
    }
  });
}
