import type { Db } from "../../db/open.js";

// Who may see a folder, file or doc: a member of its space (or, for a file of
// a private chat, of that chat) in the team the question is asked for. Used
// both by the request's access checks and per subscription event.

export function inSpace(db: Db, projectId: string, userId: string, teamId: string): boolean {
  return (
    db
      .prepare(
        `SELECT 1 FROM projects p JOIN project_members pm ON pm.project_id = p.id
         WHERE p.id = ? AND pm.user_id = ? AND p.team_id = ?`,
      )
      .get(projectId, userId, teamId) !== undefined
  );
}

export function inPrivat(db: Db, privatId: string, userId: string, teamId: string): boolean {
  return (
    db
      .prepare(
        `SELECT 1 FROM privats c JOIN privat_members pm ON pm.privat_id = c.id
         WHERE c.id = ? AND pm.user_id = ? AND c.team_id = ?`,
      )
      .get(privatId, userId, teamId) !== undefined
  );
}

export interface FolderRef {
  id: string;
  projectId: string;
  type: string;
  level: number;
}

export function visibleFolder(
  db: Db,
  folderId: string,
  userId: string,
  teamId: string,
): FolderRef | null {
  const row = db
    .prepare("SELECT id, project_id AS projectId, type, level FROM folders WHERE id = ?")
    .get(folderId) as FolderRef | undefined;
  return row && inSpace(db, row.projectId, userId, teamId) ? row : null;
}

export interface FileRef {
  id: string;
  teamId: string;
  projectId: string | null;
  privatId: string | null;
}

export function visibleFile(
  db: Db,
  fileId: string,
  userId: string,
  teamId: string,
): FileRef | null {
  const row = db
    .prepare(
      `SELECT id, team_id AS teamId, project_id AS projectId, privat_id AS privatId
       FROM files WHERE id = ?`,
    )
    .get(fileId) as FileRef | undefined;
  if (!row || row.teamId !== teamId) return null;
  if (row.projectId !== null) return inSpace(db, row.projectId, userId, teamId) ? row : null;
  if (row.privatId !== null) return inPrivat(db, row.privatId, userId, teamId) ? row : null;
  return null;
}

export interface DocRef {
  id: string;
  projectId: string;
}

export function visibleDoc(db: Db, docId: string, userId: string, teamId: string): DocRef | null {
  const row = db.prepare("SELECT id, project_id AS projectId FROM docs WHERE id = ?").get(docId) as
    DocRef | undefined;
  return row && inSpace(db, row.projectId, userId, teamId) ? row : null;
}

/** The user's personal space in a team. */
export function personalSpace(db: Db, userId: string, teamId: string): string | null {
  const id = db
    .prepare("SELECT id FROM projects WHERE team_id = ? AND owner_id = ? AND is_personal = 1")
    .pluck()
    .get(teamId, userId) as string | undefined;
  return id ?? null;
}
