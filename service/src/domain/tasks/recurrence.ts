import type { Db } from "../../db/open.js";
import { newId } from "../ids.js";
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

interface Repeating {
  projectId: string;
  deadline: string | null;
  frequency: string | null;
  amount: number | null;
}

/**
 * A repeating task that was just completed gets its next occurrence: a copy in
 * the space's first state, due one interval after it. The repetition moves to
 * the copy, so reopening and completing the old task again makes no second
 * one. Answers the new task's id, or null when the task does not repeat.
 */
export function repeatCompletedTask(db: Db, taskId: string, completedAt: string): string | null {
  const task = db
    .prepare(
      `SELECT project_id AS projectId, deadline, recurrent_frequency AS frequency,
         recurrent_amount AS amount FROM tasks WHERE id = ?`,
    )
    .get(taskId) as Repeating;
  if (!task.frequency) return null;
  const due = addInterval(new Date(task.deadline ?? completedAt), task.frequency, task.amount ?? 1);
  if (!due) return null;
  const id = newId();
  const stateId = firstStateOf(db, task.projectId);
  const code = db
    .prepare("SELECT MAX(CAST(id_code AS INTEGER)) FROM tasks WHERE project_id = ?")
    .pluck()
    .get(task.projectId) as number | null;
  db.prepare(
    `INSERT INTO tasks (id, project_id, id_code, name, color, cover, route, description,
       has_yjs_state, yjs_state, position_section, position_asignee, position_duedate,
       user_position, state_id, state, priority, deadline, completed_at, length_minutes,
       length_hours, length_days, length_weeks, recurrent_frequency, recurrent_amount,
       parent_task_id, sprint_id, author_id, created_at, updated_at)
     SELECT @id, project_id, @code, name, color, cover, route, description, has_yjs_state,
       yjs_state, position_section, position_asignee, position_duedate, user_position, @state,
       @stateValue, priority, @deadline, NULL, length_minutes, length_hours, length_days,
       length_weeks, recurrent_frequency, recurrent_amount, parent_task_id, sprint_id, author_id,
       @now, @now
     FROM tasks WHERE id = @source`,
  ).run({
    id,
    code: String((code ?? 0) + 1),
    state: stateId,
    stateValue: stateValue(db, stateId),
    deadline: due.toISOString(),
    now: completedAt,
    source: taskId,
  });
  for (const [table, column] of [
    ["task_users", "user_id"],
    ["task_followers", "user_id"],
    ["task_tags", "tag_id"],
  ] as const) {
    db.prepare(
      `INSERT INTO ${table} (task_id, ${column}) SELECT ?, ${column} FROM ${table} WHERE task_id = ?`,
    ).run(id, taskId);
  }
  db.prepare(
    "UPDATE tasks SET recurrent_frequency = NULL, recurrent_amount = NULL WHERE id = ?",
  ).run(taskId);
  return id;
}
