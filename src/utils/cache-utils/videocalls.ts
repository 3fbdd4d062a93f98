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

/** A call with no users is over: it leaves every list and the cache. */
export function updateVideocallCache(target: CacheOrClient, call: Input): void {
  guarded("Error updating videocall cache:", () => {
    const id = idOf(call);
    if (id === null) return;
    const cache = cacheOf(target);
    const ref: Reference = { __ref: entityKey("Videocall", id) };
    if (Array.isArray(call.users) && call.users.length === 0) {
      editRootLists(cache, "getVideocalls", ({ list }) =>
        placeInList(list, ref, id, false, "prepend"),
      );
      cache.evict({ id: ref.__ref });
      cache.gc();
      return;
    }
    writeFields(cache, "Videocall", call);
    editRootLists(cache, "getVideocalls", ({ list, details }) =>
      withEntity(details, { __typename: "Videocall", id }, list, () =>
        placeInList(list, ref, id, true, "prepend"),
      ),
    );
  });
}
