import type { Db } from "../../db/open.js";
import { notFound } from "../../errors.js";

// Checks that the records a task points to belong to the task's space, so a
// task can never reference another space's (or team's) state, tag, file,
// parent or member.

const IDS = "(SELECT value FROM json_each(?))";

function distinct(ids: readonly string[]): string[] {
  return [...new Set(ids)];
}

function countIn(db: Db, sql: string, spaceId: string, ids: string[]): number {
  return db.prepare(sql).pluck().get(spaceId, JSON.stringify(ids)) as number;
}

export function requireState(db: Db, spaceId: string, stateId: string): void {
  const found = db
    .prepare("SELECT 1 FROM task_states WHERE id = ? AND project_id = ?")
    .get(stateId, spaceId);
  if (!found) throw notFound("State");
}

export function requireTags(db: Db, spaceId: string, tagIds: readonly string[]): string[] {
  const ids = distinct(tagIds);
  const sql = `SELECT COUNT(*) FROM tags WHERE project_id = ? AND id IN ${IDS}`;
  if (countIn(db, sql, spaceId, ids) !== ids.length) throw notFound("Tag");
  return ids;
}

/**
 * Assignees must belong to the task's space. Those the task already has stay
 * allowed: a task moved to another space keeps its assignees, and the next
 * change of the list sends them again.
 */
export function requireMembers(
  db: Db,
  spaceId: string,
  userIds: readonly string[],
  taskId: string | null = null,
): string[] {
  const ids = distinct(userIds);
  const sql = `SELECT COUNT(*) FROM (
    SELECT user_id FROM project_members WHERE project_id = @space
    UNION SELECT user_id FROM task_users WHERE task_id = @task)
    WHERE user_id IN (SELECT value FROM json_each(@ids))`;
  const found = db
    .prepare(sql)
    .pluck()
    .get({ space: spaceId, task: taskId, ids: JSON.stringify(ids) });
  if (found !== ids.length) throw notFound("User");
  return ids;
}

export function requireFiles(db: Db, spaceId: string, fileIds: readonly string[]): string[] {
  const ids = distinct(fileIds);
  const sql = `SELECT COUNT(*) FROM files WHERE project_id = ? AND id IN ${IDS}`;
  if (countIn(db, sql, spaceId, ids) !== ids.length) throw notFound("File");
  return ids;
}

/** A parent task in the same space. */
export function requireParent(db: Db, spaceId: string, parentId: string): { name: string } {
  const row = db
    .prepare("SELECT name FROM tasks WHERE id = ? AND project_id = ?")
    .get(parentId, spaceId) as { name: string } | undefined;
  if (!row) throw notFound("Task");
  return row;
}

/** The task and every task below it. */
export function taskWithDescendants(db: Db, taskId: string): string[] {
  return db
    .prepare(
      `WITH RECURSIVE tree(id) AS (
         SELECT ? UNION SELECT t.id FROM tasks t JOIN tree ON t.parent_task_id = tree.id)
       SELECT id FROM tree`,
    )
    .pluck()
    .all(taskId) as string[];
}
