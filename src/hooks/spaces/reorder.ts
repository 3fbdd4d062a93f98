import { calculateNewPosition, sortProjects } from "@/utils/sorting";

interface Placeable {
  id: string;
  position?: number | null;
  isPersonal?: boolean | null;
}

/**
 * The dragged space's new position for a drop at `destination` (an index of
 * the displayed list without the dragged space), and the list as it will
 * show; null when the drop moves nothing.
 */
export function reorderSpace<T extends Placeable>(
  spaces: readonly T[],
  source: number,
  destination: number,
): { id: string; position: number; spaces: T[] } | null {
  if (source === destination || source < 0 || source >= spaces.length) return null;
  if (destination < 0 || destination >= spaces.length) return null;
  const position = calculateNewPosition(spaces, source, destination);
  const moved = spaces[source];
  const next = spaces
    .map((space) => (space.id === moved.id ? { ...space, position } : space))
    .sort(sortProjects);
  return { id: moved.id, position, spaces: next };
}
