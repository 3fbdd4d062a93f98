import { ServiceError } from "../errors.js";

/** The largest page a list answers at once. */
export const MAX_PAGE = 100;

/** LIMIT and OFFSET values for a requested page; no limit means the whole list. */
export function pageOf(
  limit: number | null | undefined,
  offset: number | null | undefined,
): { limit: number; offset: number } {
  if ((limit ?? 0) < 0 || (offset ?? 0) < 0) throw new ServiceError("Invalid page");
  // PostgreSQL refuses a negative LIMIT, so "no limit" is the largest one.
  return {
    limit:
      limit === null || limit === undefined ? Number.MAX_SAFE_INTEGER : Math.min(limit, MAX_PAGE),
    offset: offset ?? 0,
  };
}
