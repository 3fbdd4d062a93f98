// Query strings the account pages carry on from one address to the next.

/** The current query without the keys given (the spent secret of a link). */
export function searchWithout(search: string, keys: readonly string[]): string {
  const params = new URLSearchParams(search);
  for (const key of keys) params.delete(key);
  const text = params.toString();
  return text ? `?${text}` : "";
}

/** The given keys first, then every other key of the current query. */
export function searchWith(search: string, first: Record<string, string>): string {
  const params = new URLSearchParams(first);
  for (const [key, value] of new URLSearchParams(search)) {
    if (!(key in first)) params.append(key, value);
  }
  const text = params.toString();
  return text ? `?${text}` : "";
}

/** Every key of a query as a plain object (the last value of a repeated key). */
export function queryObject(search: string): Record<string, string> {
  return Object.fromEntries(new URLSearchParams(search));
}

/** Spent link secrets are not carried into the next address. */
export const SECRET_KEYS = ["token"] as const;

export function carriedSearch(search: string): string {
  return searchWithout(search, SECRET_KEYS);
}
