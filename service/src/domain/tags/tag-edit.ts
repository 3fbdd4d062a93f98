import { sql } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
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

export async function tagSpace(db: Db, tagId: string): Promise<string | null> {
  const row = await db
    .selectFrom("tags")
    .select("project_id")
    .where("id", "=", tagId)
    .executeTakeFirst();
  return row?.project_id ?? null;
}

/** The tasks that carry a tag: by their list for a list, else by their tags. */
async function taggedTasks(db: Db, tag: TagRow): Promise<string[]> {
  const query =
    tag.isSprint === 1
      ? sql<{ id: string }>`SELECT id FROM tasks WHERE sprint_id = ${tag.id}
          ORDER BY created_at, id`
      : sql<{ id: string }>`SELECT tt.task_id AS id FROM task_tags tt
          JOIN tasks t ON t.id = tt.task_id
          WHERE tt.tag_id = ${tag.id} ORDER BY t.created_at, t.id`;
  return (await query.execute(db)).rows.map((row) => row.id);
}

async function readTag(db: Db, tagId: string): Promise<TagRow | null> {
  const row = await db
    .selectFrom("tags")
    .select(["id", "project_id as projectId", "name", "color", "is_sprint as isSprint"])
    .where("id", "=", tagId)
    .executeTakeFirst();
  return row ?? null;
}

async function toRecord(db: Db, row: TagRow): Promise<TagRecord> {
  return {
    id: row.id,
    name: row.name,
    color: row.color,
    isSprint: row.isSprint === 1,
    tasks: (await taggedTasks(db, row)).map((id) => ({ id })),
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
export async function editTag(
  db: Db,
  tagId: string,
  edit: TagEdit,
): Promise<{ tag: TagRecord; changedTasks: string[] }> {
  return inTransaction(db, async (db) => {
    let row = await readTag(db, tagId);
    if (!row) throw notFound("Tag");
    const before = await taggedTasks(db, row);
    const name = edit.name?.trim();
    if (name === "") throw new ServiceError("Tag name cannot be empty");
    if (edit.color != null && !HEX_COLOUR.test(edit.color))
      throw new ServiceError("Invalid colour");
    const isSprint = edit.isSprint == null ? row.isSprint : edit.isSprint ? 1 : 0;
    // A tag that carries tasks would silently lose them by becoming a list (or back).
    if (isSprint !== row.isSprint && before.length > 0) {
      throw new ServiceError("Only a tag without tasks can become a list, or a list a tag");
    }
    await db
      .updateTable("tags")
      .set({
        name: name ?? row.name,
        color: edit.color === undefined ? row.color : edit.color,
        is_sprint: isSprint,
        updated_at: new Date().toISOString(),
      })
      .where("id", "=", tagId)
      .execute();
    row = (await readTag(db, tagId))!;
    if (edit.tasks === undefined) return { tag: await toRecord(db, row), changedTasks: [] };

    const wanted = [...new Set((edit.tasks ?? []).filter((id): id is string => !!id))];
    if (wanted.length > 0) {
      const found = await db
        .selectFrom("tasks")
        .select((eb) => eb.fn.countAll().as("n"))
        .where("project_id", "=", row.projectId)
        .where("id", "in", wanted)
        .executeTakeFirstOrThrow();
      if (Number(found.n) !== wanted.length) throw notFound("Task");
    }
    const added = wanted.filter((id) => !before.includes(id));
    const removed = before.filter((id) => !wanted.includes(id));
    const now = new Date().toISOString();
    if (row.isSprint === 1) {
      const setList = async (taskIds: string[], list: string | null) => {
        if (taskIds.length === 0) return;
        await db
          .updateTable("tasks")
          .set({ sprint_id: list, updated_at: now })
          .where("id", "in", taskIds)
          .execute();
      };
      await setList(added, tagId);
      await setList(removed, null);
    } else {
      if (added.length > 0) {
        await db
          .insertInto("task_tags")
          .values(added.map((id) => ({ task_id: id, tag_id: tagId })))
          .execute();
      }
      if (removed.length > 0) {
        await db
          .deleteFrom("task_tags")
          .where("tag_id", "=", tagId)
          .where("task_id", "in", removed)
          .execute();
      }
    }
    return { tag: await toRecord(db, row), changedTasks: [...added, ...removed] };
  });
}

/** Deletes a tag or list; answers it as it was and the tasks that lost it. */
export async function deleteTag(
  db: Db,
  tagId: string,
): Promise<{ tag: TagRecord; changedTasks: string[] }> {
  return inTransaction(db, async (db) => {
    const row = await readTag(db, tagId);
    if (!row) throw notFound("Tag");
    const tag = await toRecord(db, row);
    const changedTasks = tag.tasks.map((task) => task.id);
    // Tasks keep no reference: their list is cleared and the tag links go.
    await db.deleteFrom("tags").where("id", "=", tagId).execute();
    return { tag, changedTasks };
  });
}
