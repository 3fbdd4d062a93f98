import type { Db } from "../../db/database.js";
import { inPrivat } from "../chats/privats.js";
import {
  AUTHOR_SELECTION,
  authorOf,
  refOf,
  type AuthorColumns,
  type IdRef,
  type UserRecord,
} from "../records.js";
import { inSpace } from "../spaces/membership.js";

export interface FileRecord {
  id: string;
  name: string;
  type: string | null;
  size: number;
  shared: boolean;
  url: string | null;
  location: string | null;
  base64: string | null;
  duration: number | null;
  category: string | null;
  code: string | null;
  folder: IdRef | null;
  project: IdRef | null;
  privat: IdRef | null;
  task: IdRef | null;
  author: UserRecord | null;
  createdAt: string;
  updatedAt: string;
}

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

/** Files with their author's card. */
function selectFiles(db: Db) {
  return db
    .selectFrom("files as f")
    .leftJoin("users as a", "a.id", "f.author_id")
    .select([
      "f.id",
      "f.name",
      "f.type",
      "f.size",
      "f.shared",
      "f.url",
      "f.location",
      "f.base64",
      "f.duration",
      "f.category",
      "f.code",
      "f.folder_id as folderId",
      "f.project_id as projectId",
      "f.privat_id as privatId",
      "f.task_id as taskId",
      "f.created_at as createdAt",
      "f.updated_at as updatedAt",
      ...AUTHOR_SELECTION,
    ]);
}

export function toRecord(row: FileRow): FileRecord {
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

export async function fileRecord(db: Db, fileId: string): Promise<FileRecord | null> {
  const row = await selectFiles(db).where("f.id", "=", fileId).executeTakeFirst();
  return row ? toRecord(row) : null;
}

export interface FileRef {
  id: string;
  teamId: string;
  projectId: string | null;
  privatId: string | null;
}

/**
 * The file if it is in the given team and the user belongs to its space, or
 * to its private chat.
 */
export async function visibleFile(
  db: Db,
  fileId: string,
  userId: string,
  teamId: string,
): Promise<FileRef | null> {
  const row = await db
    .selectFrom("files")
    .select(["id", "team_id as teamId", "project_id as projectId", "privat_id as privatId"])
    .where("id", "=", fileId)
    .executeTakeFirst();
  if (!row || row.teamId !== teamId) return null;
  if (row.projectId !== null) {
    return (await inSpace(db, row.projectId, userId, teamId)) ? row : null;
  }
  if (row.privatId !== null) {
    return (await inPrivat(db, row.privatId, userId, teamId)) ? row : null;
  }
  return null;
}

/** One list of files: a folder's, a task's, a space's top level or a private chat's. */
export type FileList =
  { folderId: string } | { taskId: string } | { projectId: string } | { privatId: string };

export async function filesIn(
  db: Db,
  list: FileList,
  category: string | null,
): Promise<FileRecord[]> {
  let query = selectFiles(db);
  if ("folderId" in list) query = query.where("f.folder_id", "=", list.folderId);
  else if ("taskId" in list) query = query.where("f.task_id", "=", list.taskId);
  else if ("privatId" in list) query = query.where("f.privat_id", "=", list.privatId);
  else {
    // A space's own list holds its top-level files only.
    query = query
      .where("f.project_id", "=", list.projectId)
      .where("f.folder_id", "is", null)
      .where("f.task_id", "is", null);
  }
  const rows = await query
    .$if(category !== null, (q) => q.where("f.category", "=", category))
    .orderBy("f.created_at", "desc")
    .orderBy("f.id")
    .execute();
  return rows.map(toRecord);
}

/** Every file of the user's spaces in a team, a page at a time, newest first. */
export async function filesOfMember(
  db: Db,
  userId: string,
  teamId: string,
  category: string | null,
  page: { limit: number; offset: number },
): Promise<FileRecord[]> {
  const rows = await selectFiles(db)
    .innerJoin("project_members as pm", (join) =>
      join.onRef("pm.project_id", "=", "f.project_id").on("pm.user_id", "=", userId),
    )
    .where("f.team_id", "=", teamId)
    .$if(category !== null, (q) => q.where("f.category", "=", category))
    .orderBy("f.created_at", "desc")
    .orderBy("f.id")
    .limit(page.limit)
    .offset(page.offset)
    .execute();
  return rows.map(toRecord);
}
