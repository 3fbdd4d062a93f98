import { sql } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import { ServiceError } from "../../errors.js";
import { newId } from "../ids.js";
import { refOf, type IdRef } from "../records.js";
import { inSpace } from "../spaces/membership.js";

export interface FolderRecord {
  id: string;
  type: string;
  name: string;
  upfolder: IdRef | null;
  project: IdRef;
  task: IdRef | null;
  level: number;
}

export interface FolderRef {
  id: string;
  projectId: string;
  type: string;
  level: number;
}

/** The views a folder can belong to. */
export const FOLDER_TYPES = ["files", "docs"] as const;

const FOLDER_COLUMNS = [
  "id",
  "type",
  "name",
  "parent_id as parentId",
  "project_id as projectId",
  "task_id as taskId",
  "level",
] as const;

interface FolderRow {
  id: string;
  type: string;
  name: string;
  parentId: string | null;
  projectId: string;
  taskId: string | null;
  level: number;
}

function toRecord(row: FolderRow): FolderRecord {
  return {
    id: row.id,
    type: row.type,
    name: row.name,
    upfolder: refOf(row.parentId),
    project: { id: row.projectId },
    task: refOf(row.taskId),
    level: row.level,
  };
}

export async function folderRecord(db: Db, folderId: string): Promise<FolderRecord | null> {
  const row = await db
    .selectFrom("folders")
    .select(FOLDER_COLUMNS)
    .where("id", "=", folderId)
    .executeTakeFirst();
  return row ? toRecord(row) : null;
}

/** The folder if the user belongs to its space in the given team. */
export async function visibleFolder(
  db: Db,
  folderId: string,
  userId: string,
  teamId: string,
): Promise<FolderRef | null> {
  const row = await db
    .selectFrom("folders")
    .select(["id", "project_id as projectId", "type", "level"])
    .where("id", "=", folderId)
    .executeTakeFirst();
  return row && (await inSpace(db, row.projectId, userId, teamId)) ? row : null;
}

export interface NewFolder {
  name: string;
  projectId: string;
  taskId: string | null;
  parent: FolderRef | null;
  type: string | null | undefined;
  authorId: string;
}

/** Creates a folder; a subfolder is one level below its parent and of the parent's kind. */
export async function createFolder(db: Db, input: NewFolder): Promise<FolderRecord> {
  const name = input.name.trim();
  if (name === "") throw new ServiceError("Folder name cannot be empty");
  const type = input.type ?? input.parent?.type ?? "files";
  if (!(FOLDER_TYPES as readonly string[]).includes(type)) {
    throw new ServiceError("Invalid folder type");
  }
  const { parent } = input;
  if (parent && parent.projectId !== input.projectId) {
    throw new ServiceError("The parent folder is in another space");
  }
  if (parent && parent.type !== type) {
    throw new ServiceError("The parent folder holds other kinds of items");
  }
  const id = newId();
  const now = new Date().toISOString();
  await db
    .insertInto("folders")
    .values({
      id,
      project_id: input.projectId,
      task_id: input.taskId,
      parent_id: parent?.id ?? null,
      type,
      name,
      level: parent ? parent.level + 1 : 0,
      author_id: input.authorId,
      created_at: now,
      updated_at: now,
    })
    .execute();
  return (await folderRecord(db, id))!;
}

/** The folders of one level of a space's files or docs tree, newest first. */
export async function foldersAt(
  db: Db,
  projectId: string,
  type: string,
  parentId: string | null,
): Promise<FolderRecord[]> {
  const rows = await db
    .selectFrom("folders")
    .select(FOLDER_COLUMNS)
    .where("project_id", "=", projectId)
    .where("type", "=", type)
    .where("parent_id", parentId === null ? "is" : "=", parentId)
    .orderBy("created_at", "desc")
    .orderBy("id")
    .execute();
  return rows.map(toRecord);
}

export async function renameFolder(db: Db, folderId: string, name: string): Promise<FolderRecord> {
  const trimmed = name.trim();
  if (trimmed === "") throw new ServiceError("Folder name cannot be empty");
  await db
    .updateTable("folders")
    .set({ name: trimmed, updated_at: new Date().toISOString() })
    .where("id", "=", folderId)
    .execute();
  return (await folderRecord(db, folderId))!;
}

/**
 * Deletes a folder with everything in it: its subfolders, and the files and
 * docs at every level (docs would otherwise fall back to the space's root).
 */
export async function deleteFolder(db: Db, folderId: string): Promise<{ id: string }> {
  await inTransaction(db, async (db) => {
    await sql`WITH RECURSIVE tree(id) AS (
        SELECT id FROM folders WHERE id = ${folderId}
        UNION ALL SELECT f.id FROM folders f JOIN tree ON f.parent_id = tree.id)
      DELETE FROM docs WHERE folder_id IN (SELECT id FROM tree)`.execute(db);
    // Subfolders and their files go with the folder (ON DELETE CASCADE).
    await db.deleteFrom("folders").where("id", "=", folderId).execute();
  });
  return { id: folderId };
}
