import type { Db } from "../../db/open.js";
import { ServiceError } from "../../errors.js";
import { newId } from "../ids.js";
import { refOf, type FolderRecord } from "./records.js";
import type { FolderRef } from "./visibility.js";

/** The views a folder can belong to. */
export const FOLDER_TYPES = ["files", "docs"] as const;

interface FolderRow {
  id: string;
  type: string;
  name: string;
  parentId: string | null;
  projectId: string;
  taskId: string | null;
  level: number;
}

const FOLDER_SELECT = `SELECT id, type, name, parent_id AS parentId, project_id AS projectId,
  task_id AS taskId, level FROM folders`;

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

export function folderRecord(db: Db, folderId: string): FolderRecord | null {
  const row = db.prepare(`${FOLDER_SELECT} WHERE id = ?`).get(folderId) as FolderRow | undefined;
  return row ? toRecord(row) : null;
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
export function createFolder(db: Db, input: NewFolder): FolderRecord {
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
  db.prepare(
    `INSERT INTO folders (id, project_id, task_id, parent_id, type, name, level, author_id,
       created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`,
  ).run(
    id,
    input.projectId,
    input.taskId,
    parent?.id ?? null,
    type,
    name,
    parent ? parent.level + 1 : 0,
    input.authorId,
    now,
    now,
  );
  return folderRecord(db, id)!;
}

/** The folders of one level of a space's files or docs tree, newest first. */
export function foldersAt(
  db: Db,
  projectId: string,
  type: string,
  parentId: string | null,
): FolderRecord[] {
  const rows = db
    .prepare(
      `${FOLDER_SELECT} WHERE project_id = ? AND type = ? AND parent_id IS ?
       ORDER BY created_at DESC, id`,
    )
    .all(projectId, type, parentId) as FolderRow[];
  return rows.map(toRecord);
}

export function renameFolder(db: Db, folderId: string, name: string): FolderRecord {
  const trimmed = name.trim();
  if (trimmed === "") throw new ServiceError("Folder name cannot be empty");
  db.prepare("UPDATE folders SET name = ?, updated_at = ? WHERE id = ?").run(
    trimmed,
    new Date().toISOString(),
    folderId,
  );
  return folderRecord(db, folderId)!;
}

/**
 * Deletes a folder with everything in it: its subfolders, and the files and
 * docs at every level (docs would otherwise fall back to the space's root).
 */
export function deleteFolder(db: Db, folderId: string): { id: string } {
  db.transaction(() => {
    db.prepare(
      `WITH RECURSIVE tree(id) AS (
         SELECT ? UNION ALL SELECT f.id FROM folders f JOIN tree ON f.parent_id = tree.id)
       DELETE FROM docs WHERE folder_id IN (SELECT id FROM tree)`,
    ).run(folderId);
    // Subfolders and their files go with the folder (ON DELETE CASCADE).
    db.prepare("DELETE FROM folders WHERE id = ?").run(folderId);
  })();
  return { id: folderId };
}
