import type { InMemoryCache, NormalizedCacheObject } from "@apollo/client";
import { CachePersistor, LocalStorageWrapper } from "apollo3-cache-persist";
import { IS_DEVELOPMENT } from "@/utils/constants/settings";
import { isPWA } from "@/utils/helpers/environment";

// An installed app keeps its cache across visits in local storage; a browser
// tab never does.

export const SCHEMA_VERSION_KEY = "apollo-schema-version";
/** Layout of the persisted cache; a change discards stored copies once. */
export const SCHEMA_VERSION = "2";
/** Where the persisted cache lives in local storage. */
export const PERSISTED_CACHE_KEY = "apollo-cache-persist";
export const MAX_PERSISTED_BYTES = 5 * 1024 * 1024;

let pagePersistor: CachePersistor<NormalizedCacheObject> | null = null;

function localStorageOrNull(): Storage | null {
  try {
    return typeof window === "undefined" ? null : window.localStorage;
  } catch {
    return null;
  }
}

export interface PersistenceOptions {
  installed?: boolean;
  storage?: Storage | null;
}

/**
 * Mirrors the cache to local storage when the page runs as an installed app.
 * The stored copy is restored on a 0 ms timer so the first render does not
 * wait; writes are held back until it is in, so an early write cannot replace
 * it with a nearly empty cache. Resolves once the restore has run (or at once
 * when nothing is restored). Never rejects.
 */
export function setupCachePersistence(
  cache: InMemoryCache,
  { installed = isPWA(), storage = localStorageOrNull() }: PersistenceOptions = {},
): Promise<void> {
  if (!installed || storage === null) return Promise.resolve();
  const failed = (error: unknown) => {
    console.warn("Cache persistence failed, continuing without cache:", error);
  };
  try {
    const persistor = new CachePersistor<NormalizedCacheObject>({
      cache,
      storage: new LocalStorageWrapper(storage),
      key: PERSISTED_CACHE_KEY,
      maxSize: MAX_PERSISTED_BYTES,
      trigger: "write",
      debug: IS_DEVELOPMENT,
    });
    pagePersistor = persistor;
    if (storage.getItem(SCHEMA_VERSION_KEY) !== SCHEMA_VERSION) {
      storage.setItem(SCHEMA_VERSION_KEY, SCHEMA_VERSION);
      return persistor.purge().catch(failed);
    }
    persistor.pause();
    return new Promise<void>((resolve) => {
      setTimeout(() => {
        persistor
          .restore()
          .catch(failed)
          .finally(() => {
            if (pagePersistor === persistor) persistor.resume();
            resolve();
          });
      }, 0);
    });
  } catch (error) {
    failed(error);
    return Promise.resolve();
  }
}

/**
 * Drops the persisted cache for good on sign-out. Persisting stays off for the
 * rest of the page's life, so a write still pending from the signed-in session
 * cannot put the data back; the next sign-in reloads the page.
 */
export async function purgePersistedCache(
  storage: Storage | null = localStorageOrNull(),
): Promise<void> {
  const persistor = pagePersistor;
  pagePersistor = null;
  try {
    if (persistor) {
      persistor.remove();
      await persistor.purge();
    }
    storage?.removeItem(PERSISTED_CACHE_KEY);
  } catch (error) {
    console.warn("Purging the persisted cache failed:", error);
  }
}
