// The sidebar's space order: placed spaces ascending by position, then the
// never-placed ones (position 0 or none) with the personal space first.

interface Sortable {
  position?: number | null;
  isPersonal?: boolean | null;
}

function positionOf(space: Sortable): number {
  return typeof space.position === "number" && Number.isFinite(space.position) ? space.position : 0;
}

/** A comparator for `Array.prototype.sort`; equal spaces keep their order. */
export function sortProjects(a: Sortable, b: Sortable): number {
  const pa = positionOf(a);
  const pb = positionOf(b);
  if (pa === 0 && pb === 0) {
    if (a.isPersonal && !b.isPersonal) return -1;
    if (b.isPersonal && !a.isPersonal) return 1;
    return 0;
  }
  if (pa === 0) return 1;
  if (pb === 0) return -1;
  return pa - pb;
}
