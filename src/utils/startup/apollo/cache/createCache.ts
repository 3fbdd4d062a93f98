import { InMemoryCache } from "@apollo/client";
import { muteDeprecations } from "@apollo/client/utilities";

/**
 * Results the cache keeps ready per selection. The default (50,000) is used up
 * by a few thousand tasks with their people, tags and time entries, after
 * which every read of a large list is computed afresh; this holds 10,000.
 */
export const RESULT_CACHE_SIZE = 250_000;

/**
 * The page's normalised cache. Records are keyed by type name and id and need
 * no custom keys, merges or field policies: lists written by a query replace
 * the stored ones, and the cache helpers are the only code that edits lists in
 * place. Equal results share one object, so views compare them cheaply.
 */
export function createCache(): InMemoryCache {
  // The option is only deprecated upstream; views rely on canonical results.
  return muteDeprecations(
    "canonizeResults",
    () =>
      new InMemoryCache({
        canonizeResults: true,
        resultCaching: true,
        resultCacheMaxSize: RESULT_CACHE_SIZE,
      }),
  );
}
