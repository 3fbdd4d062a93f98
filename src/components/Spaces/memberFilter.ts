// The member picker's pure rules: who is listed for a search, and who cannot
// be picked yet.

export interface PickableMember {
  id: string;
  firstname?: string | null;
  lastname?: string | null;
  isAuth?: boolean | null;
}

/** The name the search runs over: first name, a blank, last name. */
export function searchName(member: PickableMember): string {
  return `${member.firstname ?? ""} ${member.lastname ?? ""}`;
}

/**
 * An invitee who has not finished signing up: no name yet (the service keeps
 * blank names for them), or marked as not authenticated.
 */
export function isUnregistered(member: PickableMember): boolean {
  return (!member.firstname?.trim() && !member.lastname?.trim()) || member.isAuth === false;
}

/** The members to list for a search: case-insensitive substring of the name, minus the excluded. */
export function filterMembers<T extends PickableMember>(
  members: readonly T[],
  query: string,
  excludeIds: readonly string[] = [],
): T[] {
  const needle = query.trim().toLocaleLowerCase();
  const excluded = new Set(excludeIds);
  return members.filter(
    (member) => !excluded.has(member.id) && searchName(member).toLocaleLowerCase().includes(needle),
  );
}
