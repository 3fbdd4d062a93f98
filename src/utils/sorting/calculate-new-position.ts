// The list reorder rule for spaces and subtasks: the dragged item gets one new
// float position between its new neighbours; no other item changes.
//
// A position of 0 or none means "never placed", and lists show unplaced items
// after the placed ones. So the rule works on that displayed order, and it never
// answers 0, which would turn a placed item back into an unplaced one.

const STEP = 100;

function positionOf(item: object, field: string): number {
  const value = (item as Record<string, unknown>)[field];
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

/** Placed items ascending, then the unplaced ones in their given order. */
function displayedPositions(items: readonly object[], field: string): number[] {
  const positions = items.map((item) => positionOf(item, field));
  const placed = positions.filter((position) => position !== 0).sort((a, b) => a - b);
  const unplaced = positions.filter((position) => position === 0);
  return [...placed, ...unplaced];
}

/** A value strictly between `low` and `high` (either may be open) that is not 0. */
function between(low: number | null, high: number | null): number {
  if (low === null && high === null) return STEP;
  if (low === null) {
    const value = (high as number) - STEP;
    return value !== 0 ? value : (high as number) / 2;
  }
  if (high === null) {
    const value = low + STEP;
    return value !== 0 ? value : low / 2;
  }
  const middle = (low + high) / 2;
  // Only neighbours on both sides of 0 can meet there; halve towards the upper one.
  return middle !== 0 ? middle : high / 2;
}

/**
 * The new value of `field` for the item dragged from `sourceIndex` to
 * `destinationIndex`, both indices of the list as displayed (the destination
 * counted without the dragged item).
 */
export function calculateNewPosition(
  items: readonly object[],
  sourceIndex: number,
  destinationIndex: number,
  field = "position",
): number {
  const remaining = displayedPositions(items, field);
  if (sourceIndex >= 0 && sourceIndex < remaining.length) remaining.splice(sourceIndex, 1);
  const placed = remaining.filter((position) => position !== 0);
  if (placed.length === 0) return remaining.length === 0 ? STEP : between(null, null);

  // Unplaced items always show last, so a drop among them lands right after the
  // last placed item, the nearest place a position can express.
  const index = Math.max(0, Math.min(destinationIndex, placed.length));
  const before = index > 0 ? placed[index - 1] : null;
  const after = index < placed.length ? placed[index] : null;
  return between(before, after);
}
