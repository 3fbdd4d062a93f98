import type { Db } from "../../db/open.js";

/**
 * The state that means done in a space: the one named "completed" (any
 * case), else the last column.
 */
export function completedStateOf(db: Db, spaceId: string): string | null {
  return (
    (db
      .prepare(
        `SELECT id FROM task_states WHERE project_id = ?
         ORDER BY lower(value) = 'completed' DESC, position DESC, created_at DESC LIMIT 1`,
      )
      .pluck()
      .get(spaceId) as string | undefined) ?? null
  );
}

export function firstStateOf(db: Db, spaceId: string): string | null {
  return (
    (db
      .prepare(
        "SELECT id FROM task_states WHERE project_id = ? ORDER BY position, created_at LIMIT 1",
      )
      .pluck()
      .get(spaceId) as string | undefined) ?? null
  );
}

/** The state of another space that a task moving there lands in: same label, else the first. */
export function matchingStateIn(
  db: Db,
  spaceId: string,
  fromStateId: string | null,
): string | null {
  if (fromStateId) {
    const same = db
      .prepare(
        `SELECT s.id FROM task_states s JOIN task_states f ON f.id = ?
         WHERE s.project_id = ? AND lower(s.value) = lower(f.value)
         ORDER BY s.position LIMIT 1`,
      )
      .pluck()
      .get(fromStateId, spaceId) as string | undefined;
    if (same) return same;
  }
  return firstStateOf(db, spaceId);
}

export function stateValue(db: Db, stateId: string | null): string | null {
  if (!stateId) return null;
  return (
    (db.prepare("SELECT value FROM task_states WHERE id = ?").pluck().get(stateId) as
      string | undefined) ?? null
  );
}
