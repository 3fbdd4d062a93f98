import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import type { ProjectRecord } from "../records.js";
import { spaceMembers } from "../users/users.js";

interface SpaceRow {
  id: string;
  name: string;
  logo: string | null;
  color: string | null;
  isPersonal: number;
  position: number | null;
  updated: string | null;
  unread: number;
  lastMessage: string | null;
  createdAt: string;
  updatedAt: string;
  description: string | null;
  type: string | null;
  key: string | null;
}

/** Up to two initials, shown where a space has no logo. */
export function letterOf(name: string): string {
  return name
    .trim()
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0].toUpperCase())
    .join("");
}

/**
 * The spaces of a team that the user belongs to, in the user's sidebar order
 * (activity entries neither move a space's last message nor count as unread):
 * the personal space first, then by the user's position (unplaced last).
 */
export async function spacesOfMember(
  db: Db,
  userId: string,
  teamId: string,
): Promise<ProjectRecord[]> {
  const { rows } = await sql<SpaceRow>`
    SELECT p.id, p.name, p.logo, p.color, p.is_personal AS "isPersonal", pm.position,
      pm.updated, p.created_at AS "createdAt", p.updated_at AS "updatedAt", p.description,
      p.type, p.key,
      (SELECT MAX(m.created_at) FROM messages m
         WHERE m.project_id = p.id AND m.deleted = 0
           AND m.type NOT IN ('Activity', 'videoactivity')) AS "lastMessage",
      (SELECT COUNT(*) FROM messages m
         WHERE m.project_id = p.id AND m.deleted = 0
           AND m.type NOT IN ('Activity', 'videoactivity')
           AND (m.author_id IS NULL OR m.author_id <> ${userId})
           AND (pm.updated IS NULL OR m.created_at > pm.updated)) AS unread
    FROM project_members pm JOIN projects p ON p.id = pm.project_id
    WHERE pm.user_id = ${userId} AND p.team_id = ${teamId}
    ORDER BY p.is_personal DESC, pm.position NULLS LAST, p.created_at, p.id`.execute(db);
  return Promise.all(
    rows.map(async (row) => ({
      id: row.id,
      name: row.name,
      logo: row.logo,
      color: row.color,
      letter: letterOf(row.name),
      isPersonal: row.isPersonal === 1,
      position: row.position,
      updated: row.updated,
      unread: row.unread,
      lastMessage: row.lastMessage,
      createdAt: row.createdAt,
      updatedAt: row.updatedAt,
      users: await spaceMembers(db, row.id),
      description: row.description,
      type: row.type,
      key: row.key,
    })),
  );
}

/**
 * What the invitation page shows of a space before sign-in. Personal spaces
 * are never the target of an invitation and are not answered.
 */
export async function spaceBasic(db: Db, projectId: string): Promise<ProjectRecord | null> {
  const row = await db
    .selectFrom("projects")
    .select(["id", "name", "logo", "color"])
    .where("id", "=", projectId)
    .where("is_personal", "=", 0)
    .executeTakeFirst();
  return row ?? null;
}

export interface SpaceRef {
  id: string;
  teamId: string;
  isPersonal: boolean;
}

/** The space if the user is a member of it (pending invitees included). */
export async function memberSpace(
  db: Db,
  projectId: string,
  userId: string,
): Promise<SpaceRef | null> {
  const row = await db
    .selectFrom("projects as p")
    .innerJoin("project_members as pm", (join) =>
      join.onRef("pm.project_id", "=", "p.id").on("pm.user_id", "=", userId),
    )
    .select(["p.id", "p.team_id as teamId", "p.is_personal as isPersonal"])
    .where("p.id", "=", projectId)
    .executeTakeFirst();
  return row ? { id: row.id, teamId: row.teamId, isPersonal: row.isPersonal === 1 } : null;
}

/** The space of a task, if the user is a member of that space. */
export async function memberSpaceOfTask(
  db: Db,
  taskId: string,
  userId: string,
): Promise<SpaceRef | null> {
  const row = await db
    .selectFrom("tasks")
    .select("project_id as projectId")
    .where("id", "=", taskId)
    .executeTakeFirst();
  return row ? memberSpace(db, row.projectId, userId) : null;
}

/** Id and name of the spaces of a team the user belongs to, in sidebar order. */
export async function spaceNamesOfMember(
  db: Db,
  userId: string,
  teamId: string,
): Promise<{ id: string; name: string; isPersonal: boolean }[]> {
  const { rows } = await sql<{ id: string; name: string; isPersonal: number }>`
    SELECT p.id, p.name, p.is_personal AS "isPersonal"
    FROM project_members pm JOIN projects p ON p.id = pm.project_id
    WHERE pm.user_id = ${userId} AND p.team_id = ${teamId}
    ORDER BY p.is_personal DESC, pm.position NULLS LAST, p.created_at, p.id`.execute(db);
  return rows.map((row) => ({ id: row.id, name: row.name, isPersonal: row.isPersonal === 1 }));
}
