import type { Db } from "../../db/open.js";
import { ServiceError } from "../../errors.js";
import { newId } from "../ids.js";
import { AUTHOR_COLUMNS, authorOf, refOf, type AuthorColumns, type FileRecord } from "./records.js";

/** Files must stay under 1 GiB. */
export const MAX_FILE_BYTES = 1024 * 1024 * 1024;
export const FILE_CATEGORIES = ["media", "document", "story"] as const;
/** A recording the service has not finished storing. */
export const UPLOADING_LOCATION = "uploading";

interface FileRow extends AuthorColumns {
  id: string;
  name: string;
  type: string | null;
  size: number;
  shared: number;
  url: string | null;
  location: string | null;
  base64: string | null;
  duration: number | null;
  category: string | null;
  code: string | null;
  folderId: string | null;
  projectId: string | null;
  privatId: string | null;
  taskId: string | null;
  createdAt: string;
  updatedAt: string;
}

const FILE_SELECT = `SELECT f.id, f.name, f.type, f.size, f.shared, f.url, f.location, f.base64,
  f.duration, f.category, f.code, f.folder_id AS folderId, f.project_id AS projectId,
  f.privat_id AS privatId, f.task_id AS taskId, f.created_at AS createdAt,
  f.updated_at AS updatedAt, ${AUTHOR_COLUMNS}
  FROM files f LEFT JOIN users a ON a.id = f.author_id`;

function toRecord(row: FileRow): FileRecord {
  return {
    id: row.id,
    name: row.name,
    type: row.type,
    size: row.size,
    shared: row.shared === 1,
    url: row.url,
    location: row.location,
    base64: row.base64,
    duration: row.duration,
    category: row.category,
    code: row.code,
    folder: refOf(row.folderId),
    project: refOf(row.projectId),
    privat: refOf(row.privatId),
    task: refOf(row.taskId),
    author: authorOf(row),
    createdAt: row.createdAt,
    updatedAt: row.updatedAt,
  };
}

export function fileRecord(db: Db, fileId: string): FileRecord | null {
  const row = db.prepare(`${FILE_SELECT} WHERE f.id = ?`).get(fileId) as FileRow | undefined;
  return row ? toRecord(row) : null;
}

/** Where a file lives: a space (its root, a folder or a task of it) or a private chat. */
export type FilePlace =
  | { projectId: string; folderId: string | null; taskId: string | null; privatId?: undefined }
  | { privatId: string; projectId?: undefined; folderId?: undefined; taskId?: undefined };

export interface NewFile {
  teamId: string;
  place: FilePlace;
  name: string;
  type: string;
  size: number;
  location: string;
  code: string;
  category?: string | null;
  duration?: number | null;
  base64?: string | null;
  authorId: string;
}

function checkName(name: string): string {
  const trimmed = name.trim();
  if (trimmed === "") throw new ServiceError("File name cannot be empty");
  return trimmed;
}

/**
 * Stored bytes are reached through their path, so a record may only point
 * under its own team's prefix: a path of another team would hand its bytes to
 * whoever can see this record.
 */
export function checkLocation(location: string, teamId: string): string {
  if (location === UPLOADING_LOCATION) return location;
  const segments = location.split("/");
  const valid =
    segments.length >= 2 &&
    segments[0] === teamId &&
    segments.every((segment) => segment !== "" && segment !== "." && segment !== "..") &&
    // Control characters, backslashes, queries and fragments change what a path addresses.
    ![...location].some((char) => char.charCodeAt(0) < 0x20 || "\u007f\\?#%".includes(char));
  if (!valid) throw new ServiceError("Invalid storage path");
  return location;
}

function checkSize(size: number): number {
  if (!Number.isInteger(size) || size < 0) throw new ServiceError("Invalid file size");
  if (size >= MAX_FILE_BYTES) throw new ServiceError("Your account only allows files up to 1GB");
  return size;
}

/** The preview kind: the given one, else derived from the MIME type as the client does. */
function categoryOf(category: string | null | undefined, type: string): string {
  if (category === null || category === undefined) {
    return /image|video|audio/.test(type) ? "media" : "document";
  }
  if (!(FILE_CATEGORIES as readonly string[]).includes(category)) {
    throw new ServiceError("Invalid file category");
  }
  return category;
}

export function createFile(db: Db, input: NewFile): FileRecord {
  const name = checkName(input.name);
  const size = checkSize(input.size);
  const location = checkLocation(input.location, input.teamId);
  const category = categoryOf(input.category, input.type);
  const duration = input.duration ?? null;
  if (duration !== null && duration < 0) throw new ServiceError("Invalid duration");
  const id = newId();
  const now = new Date().toISOString();
  const { place } = input;
  db.prepare(
    `INSERT INTO files (id, team_id, project_id, privat_id, task_id, folder_id, name, type, size,
       shared, location, base64, duration, category, code, author_id, created_at, updated_at)
     VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?)`,
  ).run(
    id,
    input.teamId,
    place.projectId ?? null,
    place.privatId ?? null,
    place.taskId ?? null,
    place.folderId ?? null,
    name,
    input.type,
    size,
    location,
    input.base64 ?? null,
    duration,
    category,
    input.code,
    input.authorId,
    now,
    now,
  );
  return fileRecord(db, id)!;
}

export interface FileChanges {
  name?: string | null;
  shared?: boolean | null;
  /** A new place in a space: its root or one of its folders. */
  moveTo?: { projectId: string; folderId: string | null };
}

export function editFile(db: Db, fileId: string, changes: FileChanges): FileRecord {
  const now = new Date().toISOString();
  db.transaction(() => {
    if (changes.name !== undefined && changes.name !== null) {
      db.prepare("UPDATE files SET name = ? WHERE id = ?").run(checkName(changes.name), fileId);
    }
    if (changes.shared !== undefined && changes.shared !== null) {
      db.prepare("UPDATE files SET shared = ? WHERE id = ?").run(changes.shared ? 1 : 0, fileId);
    }
    if (changes.moveTo) {
      // A file lives in one place: moved into a space it leaves its task or chat.
      db.prepare(
        `UPDATE files SET project_id = ?, folder_id = ?, task_id = NULL, privat_id = NULL
         WHERE id = ?`,
      ).run(changes.moveTo.projectId, changes.moveTo.folderId, fileId);
    }
    db.prepare("UPDATE files SET updated_at = ? WHERE id = ?").run(now, fileId);
  })();
  return fileRecord(db, fileId)!;
}

export function deleteFile(db: Db, fileId: string): { id: string } {
  db.prepare("DELETE FROM files WHERE id = ?").run(fileId);
  return { id: fileId };
}

/** One list of files: a folder's, a task's, a space's top level or a private chat's. */
export type FileList =
  { folderId: string } | { taskId: string } | { projectId: string } | { privatId: string };

const LIST_WHERE = {
  folderId: "f.folder_id = @key",
  taskId: "f.task_id = @key",
  // A space's own list holds its top-level files only.
  projectId: "f.project_id = @key AND f.folder_id IS NULL AND f.task_id IS NULL",
  privatId: "f.privat_id = @key",
} as const;

export function filesIn(db: Db, list: FileList, category: string | null): FileRecord[] {
  const [[kind, key]] = Object.entries(list) as [keyof typeof LIST_WHERE, string][];
  const rows = db
    .prepare(
      `${FILE_SELECT} WHERE ${LIST_WHERE[kind]} AND (@category IS NULL OR f.category = @category)
       ORDER BY f.created_at DESC, f.id`,
    )
    .all({ key, category }) as FileRow[];
  return rows.map(toRecord);
}

/** Every file of the user's spaces in a team, a page at a time, newest first. */
export function filesOfMember(
  db: Db,
  userId: string,
  teamId: string,
  category: string | null,
  page: { limit: number; offset: number },
): FileRecord[] {
  const rows = db
    .prepare(
      `${FILE_SELECT}
       JOIN project_members pm ON pm.project_id = f.project_id AND pm.user_id = @user
       WHERE f.team_id = @team AND (@category IS NULL OR f.category = @category)
       ORDER BY f.created_at DESC, f.id LIMIT @limit OFFSET @offset`,
    )
    .all({ user: userId, team: teamId, category, ...page }) as FileRow[];
  return rows.map(toRecord);
}
