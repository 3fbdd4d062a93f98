import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import type { TagRecord } from "../records.js";

export interface TagRow {
  id: string;
  projectId: string;
  name: string;
  color: string | null;
  isSprint: number;
}

const SELECT_TAG = sql`SELECT t.id, t.project_id AS "projectId", t.name, t.color,
  t.is_sprint AS "isSprint" FROM tags t`;

export async function tagSpace(db: Db, tagId: string): Promise<string | null> {
  const row = await db
    .selectFrom("tags")
    .select("project_id")
    .where("id", "=", tagId)
    .executeTakeFirst();
  return row?.project_id ?? null;
}

/** The tasks that carry a tag: by their list for a list, else by their tags. */
export async function taggedTasks(db: Db, tag: TagRow): Promise<string[]> {
  const query =
    tag.isSprint === 1
      ? sql<{ id: string }>`SELECT id FROM tasks WHERE sprint_id = ${tag.id}
          ORDER BY created_at, id`
      : sql<{ id: string }>`SELECT tt.task_id AS id FROM task_tags tt
          JOIN tasks t ON t.id = tt.task_id
          WHERE tt.tag_id = ${tag.id} ORDER BY t.created_at, t.id`;
  return (await query.execute(db)).rows.map((row) => row.id);
}

export async function readTag(db: Db, tagId: string): Promise<TagRow | null> {
  const row = await db
    .selectFrom("tags")
    .select(["id", "project_id as projectId", "name", "color", "is_sprint as isSprint"])
    .where("id", "=", tagId)
    .executeTakeFirst();
  return row ?? null;
}

export async function toTagRecord(db: Db, row: TagRow): Promise<TagRecord> {
  return {
    id: row.id,
    name: row.name,
    color: row.color,
    isSprint: row.isSprint === 1,
    tasks: (await taggedTasks(db, row)).map((id) => ({ id })),
    project: { id: row.projectId },
  };
}

/** A space's tags and lists, oldest first, so a new list shows last. */
export async function tagsOfSpace(db: Db, projectId: string): Promise<TagRecord[]> {
  const { rows } = await sql<TagRow>`${SELECT_TAG} WHERE t.project_id = ${projectId}
    ORDER BY t.created_at, t.id`.execute(db);
  return Promise.all(rows.map((row) => toTagRecord(db, row)));
}

/** The tags and lists of every space of a team the user belongs to. */
export async function tagsOfMember(db: Db, userId: string, teamId: string): Promise<TagRecord[]> {
  const { rows } = await sql<TagRow>`${SELECT_TAG}
    JOIN projects p ON p.id = t.project_id
    JOIN project_members pm ON pm.project_id = p.id AND pm.user_id = ${userId}
    WHERE p.team_id = ${teamId}
    ORDER BY t.created_at, t.id`.execute(db);
  return Promise.all(rows.map((row) => toTagRecord(db, row)));
}
