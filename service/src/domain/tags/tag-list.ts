import type { Db } from "../../db/open.js";
import type { TagRecord } from "../records.js";

interface TagRow {
  id: string;
  projectId: string;
  name: string;
  color: string | null;
  isSprint: number;
}

const SELECT_TAG = `SELECT t.id, t.project_id AS projectId, t.name, t.color, t.is_sprint AS isSprint
  FROM tags t`;

function tasksOf(db: Db, row: TagRow): { id: string }[] {
  const sql =
    row.isSprint === 1
      ? "SELECT id FROM tasks WHERE sprint_id = ? ORDER BY created_at, id"
      : `SELECT tt.task_id FROM task_tags tt JOIN tasks t ON t.id = tt.task_id
         WHERE tt.tag_id = ? ORDER BY t.created_at, t.id`;
  return (db.prepare(sql).pluck().all(row.id) as string[]).map((id) => ({ id }));
}

function toRecord(db: Db, row: TagRow): TagRecord {
  return {
    id: row.id,
    name: row.name,
    color: row.color,
    isSprint: row.isSprint === 1,
    tasks: tasksOf(db, row),
    project: { id: row.projectId },
  };
}

/** A space's tags and lists, oldest first, so a new list shows last. */
export function tagsOfSpace(db: Db, projectId: string): TagRecord[] {
  const rows = db
    .prepare(`${SELECT_TAG} WHERE t.project_id = ? ORDER BY t.created_at, t.id`)
    .all(projectId) as TagRow[];
  return rows.map((row) => toRecord(db, row));
}

/** The tags and lists of every space of a team the user belongs to. */
export function tagsOfMember(db: Db, userId: string, teamId: string): TagRecord[] {
  const rows = db
    .prepare(
      `${SELECT_TAG}
       JOIN projects p ON p.id = t.project_id
       JOIN project_members pm ON pm.project_id = p.id AND pm.user_id = ?
       WHERE p.team_id = ?
       ORDER BY t.created_at, t.id`,
    )
    .all(userId, teamId) as TagRow[];
  return rows.map((row) => toRecord(db, row));
}
