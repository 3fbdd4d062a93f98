import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import { newId } from "../ids.js";
import { nextCode } from "./numbers.js";
import { firstStateOf, stateValue } from "./states.js";

type Unit = "day" | "week" | "month" | "year";

// The repeat units the due-date editor offers.
const UNITS: Readonly<Record<string, Unit>> = {
  days: "day",
  Weekly: "week",
  Monthly: "month",
  Yearly: "year",
};

/** The date `amount` units after `from`; a month step keeps to the month's last day. */
export function addInterval(from: Date, frequency: string, amount: number): Date | null {
  const unit = UNITS[frequency];
  if (!unit || !Number.isInteger(amount) || amount < 1) return null;
  const next = new Date(from.getTime());
  if (unit === "day" || unit === "week") {
    next.setUTCDate(next.getUTCDate() + amount * (unit === "week" ? 7 : 1));
    return next;
  }
  const months = amount * (unit === "year" ? 12 : 1);
  const day = next.getUTCDate();
  next.setUTCDate(1);
  next.setUTCMonth(next.getUTCMonth() + months);
  const lastDay = new Date(Date.UTC(next.getUTCFullYear(), next.getUTCMonth() + 1, 0)).getUTCDate();
  next.setUTCDate(Math.min(day, lastDay));
  return next;
}

/**
 * A repeating task that was just completed gets its next occurrence: a copy in
 * the space's first state, due one interval after it. The repetition moves to
 * the copy, so reopening and completing the old task again makes no second
 * one. Answers the new task's id, or null when the task does not repeat.
 */
export async function repeatCompletedTask(
  db: Db,
  taskId: string,
  completedAt: string,
): Promise<string | null> {
  const task = await db
    .selectFrom("tasks")
    .select([
      "project_id as projectId",
      "deadline",
      "recurrent_frequency as frequency",
      "recurrent_amount as amount",
    ])
    .where("id", "=", taskId)
    .executeTakeFirstOrThrow();
  if (!task.frequency) return null;
  const due = addInterval(new Date(task.deadline ?? completedAt), task.frequency, task.amount ?? 1);
  if (!due) return null;
  const id = newId();
  const stateId = await firstStateOf(db, task.projectId);
  const code = await nextCode(db, task.projectId);
  const state = await stateValue(db, stateId);
  await sql`INSERT INTO tasks (id, project_id, id_code, name, color, cover, route, description,
      has_yjs_state, yjs_state, position_section, position_asignee, position_duedate,
      user_position, state_id, state, priority, deadline, completed_at, length_minutes,
      length_hours, length_days, length_weeks, recurrent_frequency, recurrent_amount,
      parent_task_id, sprint_id, author_id, created_at, updated_at)
    SELECT CAST(${id} AS TEXT), project_id, CAST(${code} AS TEXT), name, color, cover, route,
      description, has_yjs_state, yjs_state, position_section, position_asignee,
      position_duedate, user_position, CAST(${stateId} AS TEXT), CAST(${state} AS TEXT),
      priority, CAST(${due.toISOString()} AS TEXT), NULL, length_minutes, length_hours, length_days,
      length_weeks, recurrent_frequency, recurrent_amount, parent_task_id, sprint_id, author_id,
      CAST(${completedAt} AS TEXT), CAST(${completedAt} AS TEXT)
    FROM tasks WHERE id = ${taskId}`.execute(db);
  for (const [table, column] of [
    ["task_users", "user_id"],
    ["task_followers", "user_id"],
    ["task_tags", "tag_id"],
  ] as const) {
    await sql`INSERT INTO ${sql.table(table)} (task_id, ${sql.ref(column)})
      SELECT CAST(${id} AS TEXT), ${sql.ref(column)} FROM ${sql.table(table)}
      WHERE task_id = ${taskId}`.execute(db);
  }
  await db
    .updateTable("tasks")
    .set({ recurrent_frequency: null, recurrent_amount: null })
    .where("id", "=", taskId)
    .execute();
  return id;
}
