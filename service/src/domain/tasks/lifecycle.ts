import { sql } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import { idForCreate, insertNew } from "../ids.js";
import { nextCode } from "./numbers.js";
import { taskWithDescendants } from "./task-refs.js";

// Copying, deleting and following tasks.

// A copy sorts right after its source.
const COPY_OFFSET = 0.00001;

/** Copies a task's own fields, assignees, followers and tags; not its chat, files or subtasks. */
export async function duplicateTask(
  db: Db,
  sourceId: string,
  copy: { id?: string | null; authorId: string },
): Promise<string> {
  const id = idForCreate(copy.id);
  return inTransaction(db, async (db) => {
    const source = await db
      .selectFrom("tasks")
      .select("project_id")
      .where("id", "=", sourceId)
      .executeTakeFirstOrThrow();
    const code = await nextCode(db, source.project_id);
    const now = new Date().toISOString();
    await insertNew(() =>
      sql`INSERT INTO tasks (id, project_id, id_code, name, color, cover, route, description,
          has_yjs_state, yjs_state, position_section, position_asignee, position_duedate,
          user_position, state_id, state, priority, deadline, completed_at, length_minutes,
          length_hours, length_days, length_weeks, recurrent_frequency, recurrent_amount,
          parent_task_id, sprint_id, author_id, created_at, updated_at)
        SELECT CAST(${id} AS TEXT), project_id, CAST(${code} AS TEXT), name, color, cover, route,
          description, has_yjs_state, yjs_state, position_section + ${COPY_OFFSET},
          position_asignee + ${COPY_OFFSET}, position_duedate + ${COPY_OFFSET},
          user_position + ${COPY_OFFSET}, state_id, state, priority, deadline, completed_at,
          length_minutes, length_hours, length_days, length_weeks, recurrent_frequency,
          recurrent_amount, parent_task_id, sprint_id, CAST(${copy.authorId} AS TEXT),
          CAST(${now} AS TEXT), CAST(${now} AS TEXT)
        FROM tasks WHERE id = ${sourceId}`.execute(db),
    );
    for (const [table, column] of [
      ["task_users", "user_id"],
      ["task_followers", "user_id"],
      ["task_tags", "tag_id"],
    ] as const) {
      await sql`INSERT INTO ${sql.table(table)} (task_id, ${sql.ref(column)})
        SELECT CAST(${id} AS TEXT), ${sql.ref(column)} FROM ${sql.table(table)}
        WHERE task_id = ${sourceId}`.execute(db);
    }
    return id;
  });
}

export interface DeletedTask {
  id: string;
  parentTask: { id: string } | null;
  /** Every task removed: the task, and its subtasks when they went too. */
  removed: string[];
  /** Subtasks kept as top-level tasks. */
  detached: string[];
}

/**
 * Deletes a task. With `withSubtasks` every task below it goes too; otherwise
 * its direct subtasks become top-level tasks, so nothing else is lost.
 */
export async function deleteTask(
  db: Db,
  taskId: string,
  withSubtasks: boolean,
): Promise<DeletedTask> {
  return inTransaction(db, async (db) => {
    const task = await db
      .selectFrom("tasks")
      .select("parent_task_id")
      .where("id", "=", taskId)
      .executeTakeFirst();
    const parentId = task?.parent_task_id ?? null;
    const children = (
      await db
        .selectFrom("tasks")
        .select("id")
        .where("parent_task_id", "=", taskId)
        .orderBy("created_at")
        .orderBy("id")
        .execute()
    ).map((row) => row.id);
    let removed = [taskId];
    let detached: string[] = [];
    if (withSubtasks) {
      removed = await taskWithDescendants(db, taskId);
    } else if (children.length > 0) {
      await db
        .updateTable("tasks")
        .set({ parent_task_id: null, user_position: null, updated_at: new Date().toISOString() })
        .where("parent_task_id", "=", taskId)
        .execute();
      detached = children;
    }
    // Subtasks below go with their parent through the foreign key.
    await db.deleteFrom("tasks").where("id", "=", taskId).execute();
    return { id: taskId, parentTask: parentId ? { id: parentId } : null, removed, detached };
  });
}

export async function follow(
  db: Db,
  taskId: string,
  userId: string,
  following: boolean,
): Promise<void> {
  if (following) {
    await db
      .insertInto("task_followers")
      .values({ task_id: taskId, user_id: userId })
      .onConflict((conflict) => conflict.doNothing())
      .execute();
  } else {
    await db
      .deleteFrom("task_followers")
      .where("task_id", "=", taskId)
      .where("user_id", "=", userId)
      .execute();
  }
}
