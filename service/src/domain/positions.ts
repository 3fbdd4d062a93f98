// Hand-made orders (sidebar spaces, subtasks) store one floating-point
// position per entry; a move gives the moved entry a value between its new
// neighbours and leaves the others alone.

// Positions closer than this count as one: midpoints dropped into the same gap
// halve it each time and would soon meet (and then sort by accident).
export const NEAR = 1e-6;

/** 0 and null mean "not placed by hand": such entries follow the placed ones. */
export const isPlaced = (position: number | null): position is number =>
  position !== null && position !== 0;

export interface OrderEntry {
  id: string;
  position: number | null;
}

/** Whether `position` is too close to another placed entry to keep the order reliable. */
export function crowds(entries: readonly OrderEntry[], movedId: string, position: number): boolean {
  return (
    isPlaced(position) &&
    entries.some(
      (entry) =>
        entry.id !== movedId &&
        isPlaced(entry.position) &&
        Math.abs(entry.position - position) < NEAR,
    )
  );
}

/**
 * The displayed order with one entry moved to `position`: placed entries
 * ascending (the moved one after those at its own position), then the
 * unplaced ones in the order given. `entries` come in the list's tie order.
 */
export function orderAfterMove(
  entries: readonly OrderEntry[],
  movedId: string,
  position: number,
): string[] {
  const others = entries.filter((entry) => entry.id !== movedId);
  const placed = others
    .filter((entry): entry is { id: string; position: number } => isPlaced(entry.position))
    .sort((a, b) => a.position - b.position);
  const unplaced = others.filter((entry) => !isPlaced(entry.position));
  const after = placed.findIndex((entry) => entry.position > position);
  const at = after === -1 ? placed.length : after;
  return [
    ...placed.slice(0, at).map((entry) => entry.id),
    movedId,
    ...placed.slice(at).map((entry) => entry.id),
    ...unplaced.map((entry) => entry.id),
  ];
}
