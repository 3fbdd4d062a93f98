import { InMemoryCache } from "@apollo/client";
import { muteDeprecations } from "@apollo/client/utilities";

/**
 * The page's normalised cache. Records are keyed by type name and id and need
 * no custom keys, merges or field policies: lists written by a query replace
 * the stored ones, and the cache helpers are the only code that edits lists in
 * place. Equal results share one object, so views compare them cheaply.
 */
export function createCache(): InMemoryCache {
  // Canonical results are what the views rely on; the option is only deprecated upstream.
  return muteDeprecations(
    "canonizeResults",
    () => new InMemoryCache({ canonizeResults: true, resultCaching: true }),
  );
}
