import { inTransaction, type Db } from "../../db/database.js";
import { ServiceError, notFound } from "../../errors.js";
import { idForCreate, insertNew } from "../ids.js";
import type { TagRecord } from "../records.js";
import { readTag, taggedTasks, toTagRecord } from "./tags.js";

const HEX_COLOUR = /^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/;

export interface NewTag {
  id?: string | null;
  projectId: string;
  name: string;
  color?: string | null;
  isSprint?: boolean | null;
  authorId: string;
}

/** Creates a tag, or a list when `isSprint`, in a space. */
export async function createTag(db: Db, input: NewTag): Promise<TagRecord> {
  const name = input.name.trim();
  if (name === "") throw new ServiceError("Tag name cannot be empty");
  const color = input.color ?? null;
  if (color !== null && !HEX_COLOUR.test(color)) throw new ServiceError("Invalid colour");
  const id = idForCreate(input.id);
  const isSprint = input.isSprint === true;
  const now = new Date().toISOString();
  await insertNew(() =>
    db
      .insertInto("tags")
      .values({
        id,
        project_id: input.projectId,
        name,
        color,
        is_sprint: isSprint ? 1 : 0,
        author_id: input.authorId,
        created_at: now,
        updated_at: now,
      })
      .execute(),
  );
  return { id, name, color, isSprint, tasks: [], project: { id: input.projectId } };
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
    if (edit.tasks === undefined) return { tag: await toTagRecord(db, row), changedTasks: [] };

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
    return { tag: await toTagRecord(db, row), changedTasks: [...added, ...removed] };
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
    const tag = await toTagRecord(db, row);
    const changedTasks = tag.tasks.map((task) => task.id);
    // Tasks keep no reference: their list is cleared and the tag links go.
    await db.deleteFrom("tags").where("id", "=", tagId).execute();
    return { tag, changedTasks };
  });
}
