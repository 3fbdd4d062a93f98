import { InMemoryCache } from "@apollo/client";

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
 * place. With result caching, a read of unchanged data returns the very
 * objects of the previous read, so views compare them cheaply. Results are not
 * canonised across queries: that costs a quarter to a half more on every
 * first read of a large list, and the cache library deprecates it for the
 * memory it holds.
 */
export function createCache(): InMemoryCache {
  return new InMemoryCache({ resultCaching: true, resultCacheMaxSize: RESULT_CACHE_SIZE });
}
