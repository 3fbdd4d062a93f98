import type { ApolloClient, DocumentNode } from "@apollo/client";
import { cacheOf, entityKey, readEntity, type CacheOrClient, type Input } from "./core";
import { resolveReferences } from "./resolve";

// Single look-ups while building an optimistic response. The direct look-up
// reads one entity; only when it fails is the whole store scanned.

/** A cached record, resolved, or null. Never throws. */
export function findItemInCache(target: CacheOrClient, id: string, type?: string): Input | null {
  try {
    if (!id) return null;
    const cache = cacheOf(target);
    if (type) {
      const direct = readEntity(cache, entityKey(type, id));
      if (direct !== null) return resolveReferences(cache, direct);
    }
    const store = cache.extract(true) as Record<string, Input | undefined>;
    const keyed = type ? store[entityKey(type, id)] : undefined;
    if (keyed) return resolveReferences(cache, keyed);
    for (const [key, entity] of Object.entries(store)) {
      if (type && !key.includes(type)) continue;
      if (entity && entity.id === id) return resolveReferences(cache, entity);
    }
    return null;
  } catch (error) {
    console.error("Error finding item in cache:", error);
    return null;
  }
}

type Finder = (target: CacheOrClient, id: string) => Input | null;

function finder(type?: string): Finder {
  return (target, id) => findItemInCache(target, id, type);
}

export const findIdInCache = finder();
export const findUserInCache = finder("User");
export const findProjectInCache = finder("Project");
export const findTaskInCache = finder("Task");
export const findFileInCache = finder("File");
export const findDocInCache = finder("Wall");
export const findStateProjectInCache = finder("StateProject");
export const findTagInCache = finder("Tag");
export const findFolderInCache = finder("Folder");
export const findEventInCache = finder("Event");
export const findVideocallInCache = finder("Videocall");

/** A tag that is a list, else null. */
export function findSprintInCache(target: CacheOrClient, id: string): Input | null {
  const tag = findItemInCache(target, id, "Tag");
  return tag?.isSprint === true ? tag : null;
}

/**
 * A doc from the cache, or, when it is not cached and `onlyCache` is false,
 * from the service through `query` (the docs' `GetWall`, `id: ID!`, selecting
 * `getWall`). A failed query logs and gives null.
 */
export async function findDocInCacheOrNot(
  client: ApolloClient<unknown>,
  id: string,
  onlyCache = true,
  query?: DocumentNode,
): Promise<Input | null> {
  const cached = findDocInCache(client, id);
  if (cached !== null || onlyCache) return cached;
  if (!query) {
    console.warn("findDocInCacheOrNot: no GetWall document to ask the service with");
    return null;
  }
  try {
    const { data } = await client.query<{ getWall?: Input | null }>({ query, variables: { id } });
    return data?.getWall ?? null;
  } catch (error) {
    console.error("Error querying GET_WALL:", error);
    return null;
  }
}
