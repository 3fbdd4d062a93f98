import { sortProjects } from "@/utils/sorting";

interface ListedSpace {
  position?: number | null;
  isPersonal?: boolean | null;
  users?: readonly { id: string }[] | null;
}

/**
 * The user's spaces in the sidebar's order: a cached space the user has left
 * or was removed from stays in the list the service sent until the next
 * fetch, so membership decides. With the team's user records, each member
 * becomes its entry overlaid with that record, so names and pictures are the
 * current ones.
 */
export function spaceList<T extends ListedSpace>(
  spaces: readonly (T | null)[] | null | undefined,
  userId: string | null | undefined,
  teamUsers?: readonly MemberOf<T>[],
): T[] {
  if (!userId) return [];
  const listed = (spaces ?? [])
    .filter(
      (space): space is T =>
        space !== null && (space.users ?? []).some((user) => user.id === userId),
    )
    .sort(sortProjects);
  return teamUsers ? listed.map((space) => withTeamRecords(space, teamUsers)) : listed;
}

type MemberOf<T extends ListedSpace> = NonNullable<T["users"]>[number];

function withTeamRecords<T extends ListedSpace>(space: T, teamUsers: readonly MemberOf<T>[]): T {
  if (!space.users?.length || teamUsers.length === 0) return space;
  const byId = new Map(teamUsers.map((user) => [user.id, user]));
  const users = space.users.map((member) => {
    const record = byId.get(member.id);
    return record ? { ...member, ...record } : member;
  });
  return { ...space, users };
}

/** Where to go after leaving a space: the first other space of the list, else home. */
export function pathAfterLeaving(
  spaces: readonly { id: string }[] | undefined,
  leftId: string,
): string {
  const next = spaces?.find((space) => space.id !== leftId);
  return next ? `/${next.id}` : "/";
}
