import type { Updateable } from "kysely";
import type { Db } from "../../db/database.js";
import type { DocsTable } from "../../db/tables.js";
import { idForCreate, insertNew } from "../ids.js";
import {
  AUTHOR_SELECTION,
  authorOf,
  refOf,
  type AuthorColumns,
  type IdRef,
  type UserRecord,
} from "../records.js";
import { inSpace } from "../spaces/membership.js";

/** The body of a new doc: one empty paragraph block. */
export const DEFAULT_DOC_DESCRIPTION =
  '[{"id":"temp","type":"paragraph","props":{"textColor":"default","backgroundColor":"default","textAlignment":"left"},"content":[],"children":[]}]';

export interface DocRecord {
  id: string;
  title: string;
  emoji: string | null;
  cover: string | null;
  shared: boolean;
  hasYjsState: boolean;
  description: string | null;
  folder: IdRef | null;
  project: IdRef;
  task: IdRef | null;
  author: UserRecord | null;
  createdAt: string;
  updatedAt: string;
}

export interface DocRef {
  id: string;
  projectId: string;
}

interface DocRow extends AuthorColumns {
  id: string;
  title: string;
  emoji: string | null;
  cover: string | null;
  shared: number;
  hasYjsState: number;
  description: string | null;
  folderId: string | null;
  projectId: string;
  taskId: string | null;
  createdAt: string;
  updatedAt: string;
}

/** Docs with their author's card. */
function selectDocs(db: Db) {
  return db
    .selectFrom("docs as d")
    .leftJoin("users as a", "a.id", "d.author_id")
    .select([
      "d.id",
      "d.title",
      "d.emoji",
      "d.cover",
      "d.shared",
      "d.has_yjs_state as hasYjsState",
      "d.description",
      "d.folder_id as folderId",
      "d.project_id as projectId",
      "d.task_id as taskId",
      "d.created_at as createdAt",
      "d.updated_at as updatedAt",
      ...AUTHOR_SELECTION,
    ]);
}

function toRecord(row: DocRow): DocRecord {
  return {
    id: row.id,
    title: row.title,
    emoji: row.emoji,
    cover: row.cover,
    shared: row.shared === 1,
    hasYjsState: row.hasYjsState === 1,
    description: row.description,
    folder: refOf(row.folderId),
    project: { id: row.projectId },
    task: refOf(row.taskId),
    author: authorOf(row),
    createdAt: row.createdAt,
    updatedAt: row.updatedAt,
  };
}

export async function docRecord(db: Db, docId: string): Promise<DocRecord | null> {
  const row = await selectDocs(db).where("d.id", "=", docId).executeTakeFirst();
  return row ? toRecord(row) : null;
}

/** The doc if the user belongs to its space in the given team. */
export async function visibleDoc(
  db: Db,
  docId: string,
  userId: string,
  teamId: string,
): Promise<DocRef | null> {
  const row = await db
    .selectFrom("docs")
    .select(["id", "project_id as projectId"])
    .where("id", "=", docId)
    .executeTakeFirst();
  return row && (await inSpace(db, row.projectId, userId, teamId)) ? row : null;
}

export interface NewDoc {
  id?: string | null;
  title?: string | null;
  projectId: string;
  folderId: string | null;
  description?: string | null;
  authorId: string;
}

export async function createDoc(db: Db, input: NewDoc): Promise<DocRecord> {
  const id = idForCreate(input.id);
  const now = new Date().toISOString();
  await insertNew(() =>
    db
      .insertInto("docs")
      .values({
        id,
        project_id: input.projectId,
        folder_id: input.folderId,
        title: input.title ?? "",
        description: input.description ?? DEFAULT_DOC_DESCRIPTION,
        author_id: input.authorId,
        created_at: now,
        updated_at: now,
      })
      .execute(),
  );
  return (await docRecord(db, id))!;
}

export interface DocChanges {
  title?: string | null;
  emoji?: string | null;
  cover?: string | null;
  description?: string | null;
  shared?: boolean | null;
  /** A new place: a space's root or one of its docs folders. */
  moveTo?: { projectId: string; folderId: string | null };
}

export async function updateDoc(db: Db, docId: string, changes: DocChanges): Promise<DocRecord> {
  // One statement, so the changes land together.
  const set: Updateable<DocsTable> = { updated_at: new Date().toISOString() };
  // A doc always has a title; an empty one reads as untitled.
  if (changes.title !== undefined) set.title = changes.title ?? "";
  if (changes.emoji !== undefined) set.emoji = changes.emoji;
  if (changes.cover !== undefined) set.cover = changes.cover;
  if (changes.description !== undefined) set.description = changes.description;
  if (changes.shared !== undefined && changes.shared !== null) set.shared = changes.shared ? 1 : 0;
  if (changes.moveTo) {
    set.project_id = changes.moveTo.projectId;
    set.folder_id = changes.moveTo.folderId;
  }
  await db.updateTable("docs").set(set).where("id", "=", docId).execute();
  return (await docRecord(db, docId))!;
}

export async function deleteDoc(db: Db, docId: string): Promise<{ id: string }> {
  await db.deleteFrom("docs").where("id", "=", docId).execute();
  return { id: docId };
}

/** Docs of a folder, or of a space's root. */
export async function docsAt(
  db: Db,
  projectId: string,
  folderId: string | null,
): Promise<DocRecord[]> {
  const rows = await selectDocs(db)
    .where("d.project_id", "=", projectId)
    .where("d.folder_id", folderId === null ? "is" : "=", folderId)
    .orderBy("d.updated_at", "desc")
    .orderBy("d.id")
    .execute();
  return rows.map(toRecord);
}

/** Every doc of the user's spaces in a team, a page at a time, most recently changed first. */
export async function docsOfMember(
  db: Db,
  userId: string,
  teamId: string,
  page: { limit: number; offset: number },
): Promise<DocRecord[]> {
  const rows = await selectDocs(db)
    .innerJoin("projects as p", (join) =>
      join.onRef("p.id", "=", "d.project_id").on("p.team_id", "=", teamId),
    )
    .innerJoin("project_members as pm", (join) =>
      join.onRef("pm.project_id", "=", "p.id").on("pm.user_id", "=", userId),
    )
    .orderBy("d.updated_at", "desc")
    .orderBy("d.id")
    .limit(page.limit)
    .offset(page.offset)
    .execute();
  return rows.map(toRecord);
}
