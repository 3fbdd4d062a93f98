import { sortProjects } from "@/utils/sorting";

interface ListedSpace {
  position?: number | null;
  isPersonal?: boolean | null;
  users?: readonly { id: string }[] | null;
}

/**
 * The user's spaces in the sidebar's order: a cached space the user has left
 * or was removed from stays in the list the service sent until the next
 * fetch, so membership decides.
 */
export function spaceList<T extends ListedSpace>(
  spaces: readonly (T | null)[] | null | undefined,
  userId: string | null | undefined,
): T[] {
  if (!userId) return [];
  return (spaces ?? [])
    .filter(
      (space): space is T =>
        space !== null && (space.users ?? []).some((user) => user.id === userId),
    )
    .sort(sortProjects);
}
