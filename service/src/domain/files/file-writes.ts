import type { Updateable } from "kysely";
import type { Db } from "../../db/database.js";
import type { FilesTable } from "../../db/tables.js";
import { ServiceError } from "../../errors.js";
import { newId } from "../ids.js";
import { fileRecord, type FileRecord } from "./files.js";

/** Files must stay under 1 GiB. */
export const MAX_FILE_BYTES = 1024 * 1024 * 1024;
export const FILE_CATEGORIES = ["media", "document", "story"] as const;
/** A recording the service has not finished storing. */
export const UPLOADING_LOCATION = "uploading";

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

export async function createFile(db: Db, input: NewFile): Promise<FileRecord> {
  const name = checkName(input.name);
  const size = checkSize(input.size);
  const location = checkLocation(input.location, input.teamId);
  const category = categoryOf(input.category, input.type);
  const duration = input.duration ?? null;
  if (duration !== null && duration < 0) throw new ServiceError("Invalid duration");
  const id = newId();
  const now = new Date().toISOString();
  const { place } = input;
  await db
    .insertInto("files")
    .values({
      id,
      team_id: input.teamId,
      project_id: place.projectId ?? null,
      privat_id: place.privatId ?? null,
      task_id: place.taskId ?? null,
      folder_id: place.folderId ?? null,
      name,
      type: input.type,
      size,
      shared: 0,
      location,
      base64: input.base64 ?? null,
      duration,
      category,
      code: input.code,
      author_id: input.authorId,
      created_at: now,
      updated_at: now,
    })
    .execute();
  return (await fileRecord(db, id))!;
}

export interface FileChanges {
  name?: string | null;
  shared?: boolean | null;
  /** A new place in a space: its root or one of its folders. */
  moveTo?: { projectId: string; folderId: string | null };
}

export async function editFile(db: Db, fileId: string, changes: FileChanges): Promise<FileRecord> {
  // One statement, so the changes land together.
  const set: Updateable<FilesTable> = { updated_at: new Date().toISOString() };
  if (changes.name !== undefined && changes.name !== null) set.name = checkName(changes.name);
  if (changes.shared !== undefined && changes.shared !== null) set.shared = changes.shared ? 1 : 0;
  if (changes.moveTo) {
    // A file lives in one place: moved into a space it leaves its task or chat.
    set.project_id = changes.moveTo.projectId;
    set.folder_id = changes.moveTo.folderId;
    set.task_id = null;
    set.privat_id = null;
  }
  await db.updateTable("files").set(set).where("id", "=", fileId).execute();
  return (await fileRecord(db, fileId))!;
}

export async function deleteFile(db: Db, fileId: string): Promise<{ id: string }> {
  await db.deleteFrom("files").where("id", "=", fileId).execute();
  return { id: fileId };
}
