import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import { notFound } from "../../errors.js";

// Checks that the records a task points to belong to the task's space, so a
// task can never reference another space's (or team's) state, tag, file,
// parent or member.

function distinct(ids: readonly string[]): string[] {
  return [...new Set(ids)];
}

/** How many of `ids` a table holds in the space. */
async function countIn(
  db: Db,
  table: "tags" | "files",
  spaceId: string,
  ids: string[],
): Promise<number> {
  // An empty list finds nothing, and `IN ()` is no valid SQL.
  if (ids.length === 0) return 0;
  const row = await db
    .selectFrom(table)
    .select((eb) => eb.fn.countAll().as("n"))
    .where("project_id", "=", spaceId)
    .where("id", "in", ids)
    .executeTakeFirstOrThrow();
  return Number(row.n);
}

export async function requireState(db: Db, spaceId: string, stateId: string): Promise<void> {
  const found = await db
    .selectFrom("task_states")
    .select("id")
    .where("id", "=", stateId)
    .where("project_id", "=", spaceId)
    .executeTakeFirst();
  if (!found) throw notFound("State");
}

export async function requireTags(
  db: Db,
  spaceId: string,
  tagIds: readonly string[],
): Promise<string[]> {
  const ids = distinct(tagIds);
  if ((await countIn(db, "tags", spaceId, ids)) !== ids.length) throw notFound("Tag");
  return ids;
}

/**
 * Assignees must belong to the task's space. Those the task already has stay
 * allowed: a task moved to another space keeps its assignees, and the next
 * change of the list sends them again.
 */
export async function requireMembers(
  db: Db,
  spaceId: string,
  userIds: readonly string[],
  taskId: string | null = null,
): Promise<string[]> {
  const ids = distinct(userIds);
  if (ids.length === 0) return ids;
  const { rows } = await sql<{ n: number }>`SELECT COUNT(*) AS n FROM (
      SELECT user_id FROM project_members WHERE project_id = ${spaceId}
      UNION SELECT user_id FROM task_users WHERE task_id = ${taskId}) allowed
    WHERE user_id IN (${sql.join(ids)})`.execute(db);
  if (Number(rows[0]?.n) !== ids.length) throw notFound("User");
  return ids;
}

export async function requireFiles(
  db: Db,
  spaceId: string,
  fileIds: readonly string[],
): Promise<string[]> {
  const ids = distinct(fileIds);
  if ((await countIn(db, "files", spaceId, ids)) !== ids.length) throw notFound("File");
  return ids;
}

/** A parent task in the same space. */
export async function requireParent(
  db: Db,
  spaceId: string,
  parentId: string,
): Promise<{ name: string }> {
  const row = await db
    .selectFrom("tasks")
    .select("name")
    .where("id", "=", parentId)
    .where("project_id", "=", spaceId)
    .executeTakeFirst();
  if (!row) throw notFound("Task");
  return row;
}

/** The task and every task below it. */
export async function taskWithDescendants(db: Db, taskId: string): Promise<string[]> {
  const { rows } = await sql<{ id: string }>`WITH RECURSIVE tree(id) AS (
      SELECT CAST(${taskId} AS TEXT)
      UNION SELECT t.id FROM tasks t JOIN tree ON t.parent_task_id = tree.id)
    SELECT id FROM tree`.execute(db);
  return rows.map((row) => row.id);
}

/** The space of each known task among `taskIds`. */
export async function spacesOfTasks(
  db: Db,
  taskIds: readonly string[],
): Promise<Map<string, string>> {
  if (taskIds.length === 0) return new Map();
  const rows = await db
    .selectFrom("tasks")
    .select(["id", "project_id"])
    .where("id", "in", [...new Set(taskIds)])
    .execute();
  return new Map(rows.map((row) => [row.id, row.project_id]));
}
