import { sql } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import { Messages, ServiceError } from "../../errors.js";
import { newId } from "../ids.js";
import type { StateRecord } from "./records.js";
import { completedStateOf, firstStateOf, stateRecord, stateValue } from "./states.js";

// Creating, changing, ordering and deleting the task states (board columns) of
// a space. Every write answers the tasks it changed, for their events.

export interface StateWrite {
  state: StateRecord;
  /** Tasks whose state or completion changed along. */
  tasks: string[];
}

const ICONS = 12;

function stateLabel(value: string | null | undefined): string {
  const label = (value ?? "").trim();
  if (label === "") throw new ServiceError(Messages.stateName);
  return label;
}

function checkIcon(icon: number): void {
  if (!Number.isInteger(icon) || icon < 1 || icon > ICONS)
    throw new ServiceError(Messages.stateIcon);
}

/**
 * Brings every task of the space in line with the completed-state rule after
 * the states changed (a rename to "Completed", a new last column, a deletion):
 * tasks in the completed state are completed, since now if they were not; all
 * others are open. Answers the tasks that changed.
 */
export async function settleCompletion(db: Db, spaceId: string): Promise<string[]> {
  const completed = await completedStateOf(db, spaceId);
  const tasks = db.selectFrom("tasks").select("id").where("project_id", "=", spaceId);
  const done = completed
    ? await tasks.where("state_id", "=", completed).where("completed_at", "is", null).execute()
    : [];
  const reopened = await tasks
    .where("completed_at", "is not", null)
    .$if(completed !== null, (query) =>
      query.where((eb) => eb.or([eb("state_id", "is", null), eb("state_id", "<>", completed!)])),
    )
    .execute();
  const ids = (rows: { id: string }[]) => rows.map((row) => row.id);
  if (done.length > 0) {
    await db
      .updateTable("tasks")
      .set({ completed_at: new Date().toISOString() })
      .where("id", "in", ids(done))
      .execute();
  }
  if (reopened.length > 0) {
    await db
      .updateTable("tasks")
      .set({ completed_at: null })
      .where("id", "in", ids(reopened))
      .execute();
  }
  return [...ids(done), ...ids(reopened)];
}

/** Adds a state; without a position it goes after the last one. */
export function createState(
  db: Db,
  spaceId: string,
  fields: { value?: string | null; position?: number | null },
): Promise<StateWrite> {
  const value = stateLabel(fields.value);
  return inTransaction(db, async (db) => {
    const { rows } = await sql<{ last: number | null; n: number }>`SELECT MAX(position) AS last,
        COUNT(*) AS n FROM task_states WHERE project_id = ${spaceId}`.execute(db);
    const count = Number(rows[0]?.n ?? 0);
    const state = {
      id: newId(),
      value,
      position: fields.position ?? Number(rows[0]?.last ?? 0) + 1,
      // Each new column its own colour, round the palette.
      icon: (count % ICONS) + 1,
    };
    await db
      .insertInto("task_states")
      .values({ ...state, project_id: spaceId, created_at: new Date().toISOString() })
      .execute();
    return { state, tasks: await settleCompletion(db, spaceId) };
  });
}

/** Changes the fields sent; null counts as not sent, since a state always has all three. */
export function updateState(
  db: Db,
  spaceId: string,
  stateId: string,
  fields: { value?: string | null; icon?: number | null; position?: number | null },
): Promise<StateWrite> {
  const value = fields.value == null ? undefined : stateLabel(fields.value);
  if (fields.icon != null) checkIcon(fields.icon);
  return inTransaction(db, async (db) => {
    await db
      .updateTable("task_states")
      .set({
        value,
        icon: fields.icon ?? undefined,
        position: fields.position ?? undefined,
      })
      .where("id", "=", stateId)
      .execute();
    const tasks = new Set<string>();
    if (value !== undefined) {
      // Tasks carry their state's label too.
      const renamed = await db
        .updateTable("tasks")
        .set({ state: value })
        .where("state_id", "=", stateId)
        .returning("id")
        .execute();
      for (const row of renamed) tasks.add(row.id);
    }
    for (const id of await settleCompletion(db, spaceId)) tasks.add(id);
    const state = await stateRecord(db, stateId);
    if (!state) throw new ServiceError(Messages.internal);
    return { state, tasks: [...tasks] };
  });
}

/**
 * Sets the positions of states of one space, pairwise. The caller checked
 * that every state belongs to the space.
 */
export function setStatePositions(
  db: Db,
  spaceId: string,
  positions: ReadonlyMap<string, number>,
): Promise<string[]> {
  return inTransaction(db, async (db) => {
    for (const [id, position] of positions) {
      await db
        .updateTable("task_states")
        .set({ position })
        .where("id", "=", id)
        .where("project_id", "=", spaceId)
        .execute();
    }
    return settleCompletion(db, spaceId);
  });
}

/**
 * Deletes a state. Its tasks move to the first remaining state, so none is
 * left without one (no list would show it); the last state cannot go.
 */
export function deleteState(db: Db, spaceId: string, stateId: string): Promise<StateWrite> {
  return inTransaction(db, async (db) => {
    const state = await stateRecord(db, stateId);
    const first = await firstStateOf(db, spaceId, stateId);
    if (!state) throw new ServiceError(Messages.internal);
    if (!first) throw new ServiceError(Messages.lastState);
    // Before the state goes: its foreign key would leave the tasks without one.
    const moved = await db
      .updateTable("tasks")
      .set({ state_id: first, state: await stateValue(db, first) })
      .where("state_id", "=", stateId)
      .returning("id")
      .execute();
    await db.deleteFrom("task_states").where("id", "=", stateId).execute();
    const tasks = new Set(moved.map((row) => row.id));
    for (const id of await settleCompletion(db, spaceId)) tasks.add(id);
    return { state, tasks: [...tasks] };
  });
}
