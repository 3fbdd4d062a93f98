import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import type { StateRecord } from "./records.js";

/**
 * The state that means done in a space: the one named "completed" (any
 * case), else the last column.
 */
export async function completedStateOf(db: Db, spaceId: string): Promise<string | null> {
  const { rows } = await sql<{ id: string }>`SELECT id FROM task_states
    WHERE project_id = ${spaceId}
    ORDER BY CASE WHEN lower(value) = 'completed' THEN 1 ELSE 0 END DESC, position DESC,
      created_at DESC
    LIMIT 1`.execute(db);
  return rows[0]?.id ?? null;
}

/** The space's first state by position; `except` one that is about to go. */
export async function firstStateOf(
  db: Db,
  spaceId: string,
  except?: string,
): Promise<string | null> {
  const row = await db
    .selectFrom("task_states")
    .select("id")
    .where("project_id", "=", spaceId)
    .$if(except !== undefined, (query) => query.where("id", "<>", except!))
    .orderBy("position")
    .orderBy("created_at")
    .limit(1)
    .executeTakeFirst();
  return row?.id ?? null;
}

/** The state of another space that a task moving there lands in: same label, else the first. */
export async function matchingStateIn(
  db: Db,
  spaceId: string,
  fromStateId: string | null,
): Promise<string | null> {
  if (fromStateId) {
    const { rows } = await sql<{ id: string }>`SELECT s.id FROM task_states s
      JOIN task_states f ON f.id = ${fromStateId}
      WHERE s.project_id = ${spaceId} AND lower(s.value) = lower(f.value)
      ORDER BY s.position LIMIT 1`.execute(db);
    if (rows[0]) return rows[0].id;
  }
  return firstStateOf(db, spaceId);
}

export async function stateValue(db: Db, stateId: string | null): Promise<string | null> {
  if (!stateId) return null;
  const row = await db
    .selectFrom("task_states")
    .select("value")
    .where("id", "=", stateId)
    .executeTakeFirst();
  return row?.value ?? null;
}

/** The states of a space as the board shows them: by position. */
export async function statesOf(db: Db, spaceId: string): Promise<StateRecord[]> {
  return db
    .selectFrom("task_states")
    .select(["id", "value", "position", "icon"])
    .where("project_id", "=", spaceId)
    .orderBy("position")
    .orderBy("created_at")
    .orderBy("id")
    .execute();
}

export async function stateRecord(db: Db, stateId: string): Promise<StateRecord | null> {
  const row = await db
    .selectFrom("task_states")
    .select(["id", "value", "position", "icon"])
    .where("id", "=", stateId)
    .executeTakeFirst();
  return row ?? null;
}

/** The space of each known state among `stateIds`. */
export async function spacesOfStates(
  db: Db,
  stateIds: readonly string[],
): Promise<Map<string, string>> {
  if (stateIds.length === 0) return new Map();
  const rows = await db
    .selectFrom("task_states")
    .select(["id", "project_id"])
    .where("id", "in", [...new Set(stateIds)])
    .execute();
  return new Map(rows.map((row) => [row.id, row.project_id]));
}
