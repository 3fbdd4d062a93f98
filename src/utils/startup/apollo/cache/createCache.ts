import { InMemoryCache } from "@apollo/client";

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
  return new InMemoryCache({ resultCaching: true });
}
