import type { Db } from "../../db/open.js";
import { ServiceError, notFound } from "../../errors.js";
import type { TagRecord } from "../records.js";

const HEX_COLOUR = /^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/;

interface TagRow {
  id: string;
  projectId: string;
  name: string;
  color: string | null;
  isSprint: number;
}

export function tagSpace(db: Db, tagId: string): string | null {
  return (
    (db.prepare("SELECT project_id FROM tags WHERE id = ?").pluck().get(tagId) as
      string | undefined) ?? null
  );
}

/** The tasks that carry a tag: by their list for a list, else by their tags. */
function taggedTasks(db: Db, tag: TagRow): string[] {
  const sql =
    tag.isSprint === 1
      ? "SELECT id FROM tasks WHERE sprint_id = ? ORDER BY created_at, id"
      : `SELECT tt.task_id FROM task_tags tt JOIN tasks t ON t.id = tt.task_id
         WHERE tt.tag_id = ? ORDER BY t.created_at, t.id`;
  return db.prepare(sql).pluck().all(tag.id) as string[];
}

function readTag(db: Db, tagId: string): TagRow | null {
  return (
    (db
      .prepare(
        `SELECT id, project_id AS projectId, name, color, is_sprint AS isSprint
         FROM tags WHERE id = ?`,
      )
      .get(tagId) as TagRow | undefined) ?? null
  );
}

function toRecord(db: Db, row: TagRow): TagRecord {
  return {
    id: row.id,
    name: row.name,
    color: row.color,
    isSprint: row.isSprint === 1,
    tasks: taggedTasks(db, row).map((id) => ({ id })),
    project: { id: row.projectId },
  };
}

export interface TagEdit {
  name?: string | null;
  isSprint?: boolean | null;
  color?: string | null;
  /** Every task that should carry the tag. */
  tasks?: readonly (string | null)[] | null;
}

/** Changes the fields sent; answers the tag and the tasks that gained or lost it. */
export function editTag(
  db: Db,
  tagId: string,
  edit: TagEdit,
): { tag: TagRecord; changedTasks: string[] } {
  return db.transaction(() => {
    let row = readTag(db, tagId);
    if (!row) throw notFound("Tag");
    const before = taggedTasks(db, row);
    const name = edit.name?.trim();
    if (name === "") throw new ServiceError("Tag name cannot be empty");
    if (edit.color != null && !HEX_COLOUR.test(edit.color))
      throw new ServiceError("Invalid colour");
    const isSprint = edit.isSprint == null ? row.isSprint : edit.isSprint ? 1 : 0;
    // A tag that carries tasks would silently lose them by becoming a list (or back).
    if (isSprint !== row.isSprint && before.length > 0) {
      throw new ServiceError("Only a tag without tasks can become a list, or a list a tag");
    }
    db.prepare(
      "UPDATE tags SET name = ?, color = ?, is_sprint = ?, updated_at = ? WHERE id = ?",
    ).run(
      name ?? row.name,
      edit.color === undefined ? row.color : edit.color,
      isSprint,
      new Date().toISOString(),
      tagId,
    );
    row = readTag(db, tagId)!;
    if (edit.tasks === undefined) return { tag: toRecord(db, row), changedTasks: [] };

    const wanted = [...new Set((edit.tasks ?? []).filter((id): id is string => !!id))];
    const inSpace = db
      .prepare(
        "SELECT COUNT(*) FROM tasks WHERE project_id = ? AND id IN (SELECT value FROM json_each(?))",
      )
      .pluck()
      .get(row.projectId, JSON.stringify(wanted)) as number;
    if (inSpace !== wanted.length) throw notFound("Task");
    const added = wanted.filter((id) => !before.includes(id));
    const removed = before.filter((id) => !wanted.includes(id));
    const now = new Date().toISOString();
    if (row.isSprint === 1) {
      const setList = db.prepare("UPDATE tasks SET sprint_id = ?, updated_at = ? WHERE id = ?");
      for (const id of added) setList.run(tagId, now, id);
      for (const id of removed) setList.run(null, now, id);
    } else {
      const add = db.prepare("INSERT INTO task_tags (task_id, tag_id) VALUES (?, ?)");
      const drop = db.prepare("DELETE FROM task_tags WHERE task_id = ? AND tag_id = ?");
      for (const id of added) add.run(id, tagId);
      for (const id of removed) drop.run(id, tagId);
    }
    return { tag: toRecord(db, row), changedTasks: [...added, ...removed] };
  })();
}

/** Deletes a tag or list; answers it as it was and the tasks that lost it. */
export function deleteTag(db: Db, tagId: string): { tag: TagRecord; changedTasks: string[] } {
  return db.transaction(() => {
    const row = readTag(db, tagId);
    if (!row) throw notFound("Tag");
    const tag = toRecord(db, row);
    const changedTasks = tag.tasks.map((task) => task.id);
    // Tasks keep no reference: their list is cleared and the tag links go.
    db.prepare("DELETE FROM tags WHERE id = ?").run(tagId);
    return { tag, changedTasks };
  })();
}
