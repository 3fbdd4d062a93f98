import { teamHost, type Place } from "../auth/teamOrigin";

type Maybe<T> = T | null | undefined;

interface WithId {
  id: string;
}

/**
 * Each invited entry overlaid with the same user's record from the team's user
 * list, so names and pictures are current.
 */
export function mergeInvited<I extends WithId, U extends WithId>(
  invited: Maybe<ReadonlyArray<Maybe<I>>>,
  users: ReadonlyArray<U>,
): (I & Partial<U>)[] {
  const byId = new Map(users.map((user) => [user.id, user]));
  return (invited ?? []).flatMap((entry) =>
    entry ? [{ ...entry, ...(byId.get(entry.id) ?? {}) } as I & Partial<U>] : [],
  );
}

/**
 * The members a team update predicts: the cached ones followed by the current
 * user, who is never listed twice.
 */
export function predictedMembers(cached: unknown, currentUserId: string): WithId[] {
  const ids = (Array.isArray(cached) ? cached : []).map(memberId);
  const others = [...new Set(ids)].filter(
    (id): id is string => id !== null && id !== currentUserId,
  );
  return [...others.map((id) => ({ id })), { id: currentUserId }];
}

/** A member's id from an id, a record or a cache reference ("User:<id>"). */
function memberId(entry: unknown): string | null {
  if (typeof entry === "string") return entry || null;
  if (entry === null || typeof entry !== "object") return null;
  const { id, __ref: ref } = entry as { id?: unknown; __ref?: unknown };
  if (typeof id === "string" && id !== "") return id;
  if (typeof ref === "string" && ref.startsWith("User:")) return ref.slice("User:".length) || null;
  return null;
}

/** The dashboard path a team switch lands on, keeping the category. */
export function overviewPath(category?: Maybe<string>): string {
  return category ? `/overview/${category}` : "/overview";
}

/**
 * A page of a team's web origin; on a development origin, of the current one.
 * A slug the origin rule refuses keeps the current host too.
 */
export function teamPageAddress(
  slug: Maybe<string>,
  place: Place,
  webDomain: string,
  path: string,
  search: string,
  devHosts?: readonly string[],
): string {
  return `${place.protocol}//${teamHost(slug, place, webDomain, devHosts)}${path}${search}`;
}
