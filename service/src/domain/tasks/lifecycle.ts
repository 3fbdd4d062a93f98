import type { Db } from "../../db/open.js";
import { idForCreate, insertNew } from "../ids.js";
import { taskWithDescendants } from "./task-refs.js";

// Copying, deleting and following tasks.

// A copy sorts right after its source.
const COPY_OFFSET = 0.00001;

/** Copies a task's own fields, assignees, followers and tags; not its chat, files or subtasks. */
export function duplicateTask(
  db: Db,
  sourceId: string,
  copy: { id?: string | null; authorId: string },
): string {
  const id = idForCreate(copy.id);
  return db.transaction(() => {
    const spaceId = db.prepare("SELECT project_id FROM tasks WHERE id = ?").pluck().get(sourceId);
    const code = db
      .prepare("SELECT MAX(CAST(id_code AS INTEGER)) FROM tasks WHERE project_id = ?")
      .pluck()
      .get(spaceId) as number | null;
    const now = new Date().toISOString();
    insertNew(() =>
      db
        .prepare(
          `INSERT INTO tasks (id, project_id, id_code, name, color, cover, route, description,
             has_yjs_state, yjs_state, position_section, position_asignee, position_duedate,
             user_position, state_id, state, priority, deadline, completed_at, length_minutes,
             length_hours, length_days, length_weeks, recurrent_frequency, recurrent_amount,
             parent_task_id, sprint_id, author_id, created_at, updated_at)
           SELECT @id, project_id, @code, name, color, cover, route, description,
             has_yjs_state, yjs_state, position_section + @offset, position_asignee + @offset,
             position_duedate + @offset, user_position + @offset, state_id, state, priority,
             deadline, completed_at, length_minutes, length_hours, length_days, length_weeks,
             recurrent_frequency, recurrent_amount, parent_task_id, sprint_id, @author, @now, @now
           FROM tasks WHERE id = @source`,
        )
        .run({
          id,
          code: String((code ?? 0) + 1),
          offset: COPY_OFFSET,
          author: copy.authorId,
          now,
          source: sourceId,
        }),
    );
    for (const [table, column] of [
      ["task_users", "user_id"],
      ["task_followers", "user_id"],
      ["task_tags", "tag_id"],
    ] as const) {
      db.prepare(
        `INSERT INTO ${table} (task_id, ${column}) SELECT ?, ${column} FROM ${table} WHERE task_id = ?`,
      ).run(id, sourceId);
    }
    return id;
  })();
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
export function deleteTask(db: Db, taskId: string, withSubtasks: boolean): DeletedTask {
  return db.transaction(() => {
    const parentId = db
      .prepare("SELECT parent_task_id FROM tasks WHERE id = ?")
      .pluck()
      .get(taskId) as string | null;
    const children = db
      .prepare("SELECT id FROM tasks WHERE parent_task_id = ? ORDER BY created_at, id")
      .pluck()
      .all(taskId) as string[];
    let removed = [taskId];
    let detached: string[] = [];
    if (withSubtasks) {
      removed = taskWithDescendants(db, taskId);
    } else if (children.length > 0) {
      db.prepare(
        "UPDATE tasks SET parent_task_id = NULL, user_position = NULL, updated_at = ? WHERE parent_task_id = ?",
      ).run(new Date().toISOString(), taskId);
      detached = children;
    }
    // Subtasks below go with their parent through the foreign key.
    db.prepare("DELETE FROM tasks WHERE id = ?").run(taskId);
    return { id: taskId, parentTask: parentId ? { id: parentId } : null, removed, detached };
  })();
}

export function follow(db: Db, taskId: string, userId: string, following: boolean): void {
  if (following) {
    db.prepare(
      "INSERT INTO task_followers (task_id, user_id) VALUES (?, ?) ON CONFLICT DO NOTHING",
    ).run(taskId, userId);
  } else {
    db.prepare("DELETE FROM task_followers WHERE task_id = ? AND user_id = ?").run(taskId, userId);
  }
}
