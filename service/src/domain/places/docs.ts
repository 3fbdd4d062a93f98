import type { Db } from "../../db/open.js";
import { idForCreate, insertNew } from "../ids.js";
import { AUTHOR_COLUMNS, authorOf, refOf, type AuthorColumns, type DocRecord } from "./records.js";

/** The body of a new doc: one empty paragraph block. */
export const DEFAULT_DOC_DESCRIPTION =
  '[{"id":"temp","type":"paragraph","props":{"textColor":"default","backgroundColor":"default","textAlignment":"left"},"content":[],"children":[]}]';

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

const DOC_SELECT = `SELECT d.id, d.title, d.emoji, d.cover, d.shared, d.has_yjs_state AS hasYjsState,
  d.description, d.folder_id AS folderId, d.project_id AS projectId, d.task_id AS taskId,
  d.created_at AS createdAt, d.updated_at AS updatedAt, ${AUTHOR_COLUMNS}
  FROM docs d LEFT JOIN users a ON a.id = d.author_id`;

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

export function docRecord(db: Db, docId: string): DocRecord | null {
  const row = db.prepare(`${DOC_SELECT} WHERE d.id = ?`).get(docId) as DocRow | undefined;
  return row ? toRecord(row) : null;
}

export interface NewDoc {
  id?: string | null;
  title?: string | null;
  projectId: string;
  folderId: string | null;
  description?: string | null;
  authorId: string;
}

export function createDoc(db: Db, input: NewDoc): DocRecord {
  const id = idForCreate(input.id);
  const now = new Date().toISOString();
  insertNew(() =>
    db
      .prepare(
        `INSERT INTO docs (id, project_id, folder_id, title, description, author_id, created_at,
           updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)`,
      )
      .run(
        id,
        input.projectId,
        input.folderId,
        input.title ?? "",
        input.description ?? DEFAULT_DOC_DESCRIPTION,
        input.authorId,
        now,
        now,
      ),
  );
  return docRecord(db, id)!;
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

// Each changeable text field and its column; only bound values reach the SQL.
const TEXT_COLUMNS = {
  title: "title",
  emoji: "emoji",
  cover: "cover",
  description: "description",
} as const;

export function updateDoc(db: Db, docId: string, changes: DocChanges): DocRecord {
  const now = new Date().toISOString();
  db.transaction(() => {
    for (const [field, column] of Object.entries(TEXT_COLUMNS)) {
      const value = changes[field as keyof typeof TEXT_COLUMNS];
      if (value === undefined) continue;
      // A doc always has a title; an empty one reads as untitled.
      const stored = field === "title" ? (value ?? "") : value;
      db.prepare(`UPDATE docs SET ${column} = ? WHERE id = ?`).run(stored, docId);
    }
    if (changes.shared !== undefined && changes.shared !== null) {
      db.prepare("UPDATE docs SET shared = ? WHERE id = ?").run(changes.shared ? 1 : 0, docId);
    }
    if (changes.moveTo) {
      db.prepare("UPDATE docs SET project_id = ?, folder_id = ? WHERE id = ?").run(
        changes.moveTo.projectId,
        changes.moveTo.folderId,
        docId,
      );
    }
    db.prepare("UPDATE docs SET updated_at = ? WHERE id = ?").run(now, docId);
  })();
  return docRecord(db, docId)!;
}

export function deleteDoc(db: Db, docId: string): { id: string } {
  db.prepare("DELETE FROM docs WHERE id = ?").run(docId);
  return { id: docId };
}

/** Docs of a folder, or of a space's root. */
export function docsAt(db: Db, projectId: string, folderId: string | null): DocRecord[] {
  const rows = db
    .prepare(
      `${DOC_SELECT} WHERE d.project_id = ? AND d.folder_id IS ?
       ORDER BY d.updated_at DESC, d.id`,
    )
    .all(projectId, folderId) as DocRow[];
  return rows.map(toRecord);
}

/** Every doc of the user's spaces in a team, a page at a time, most recently changed first. */
export function docsOfMember(
  db: Db,
  userId: string,
  teamId: string,
  page: { limit: number; offset: number },
): DocRecord[] {
  const rows = db
    .prepare(
      `${DOC_SELECT}
       JOIN projects p ON p.id = d.project_id AND p.team_id = @team
       JOIN project_members pm ON pm.project_id = p.id AND pm.user_id = @user
       ORDER BY d.updated_at DESC, d.id LIMIT @limit OFFSET @offset`,
    )
    .all({ user: userId, team: teamId, ...page }) as DocRow[];
  return rows.map(toRecord);
}
