import type { Db } from "../../db/database.js";

// Who may see a folder, file or doc: a member of its space (or, for a file of
// a private chat, of that chat) in the team the question is asked for. Used
// both by the request's access checks and per subscription event.

export async function inSpace(
  db: Db,
  projectId: string,
  userId: string,
  teamId: string,
): Promise<boolean> {
  const row = await db
    .selectFrom("projects as p")
    .innerJoin("project_members as pm", "pm.project_id", "p.id")
    .select("p.id")
    .where("p.id", "=", projectId)
    .where("pm.user_id", "=", userId)
    .where("p.team_id", "=", teamId)
    .executeTakeFirst();
  return row !== undefined;
}

export async function inPrivat(
  db: Db,
  privatId: string,
  userId: string,
  teamId: string,
): Promise<boolean> {
  const row = await db
    .selectFrom("privats as c")
    .innerJoin("privat_members as pm", "pm.privat_id", "c.id")
    .select("c.id")
    .where("c.id", "=", privatId)
    .where("pm.user_id", "=", userId)
    .where("c.team_id", "=", teamId)
    .executeTakeFirst();
  return row !== undefined;
}

export interface FolderRef {
  id: string;
  projectId: string;
  type: string;
  level: number;
}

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

export interface FileRef {
  id: string;
  teamId: string;
  projectId: string | null;
  privatId: string | null;
}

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

export interface DocRef {
  id: string;
  projectId: string;
}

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

/** The user's personal space in a team. */
export async function personalSpace(
  db: Db,
  userId: string,
  teamId: string,
): Promise<string | null> {
  const row = await db
    .selectFrom("projects")
    .select("id")
    .where("team_id", "=", teamId)
    .where("owner_id", "=", userId)
    .where("is_personal", "=", 1)
    .executeTakeFirst();
  return row?.id ?? null;
}
