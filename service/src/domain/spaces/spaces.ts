import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import type { ProjectRecord } from "../records.js";
import { spaceMembers } from "../users/users.js";
import { isSpaceMember } from "./membership.js";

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

/**
 * The space as a user sees it: a member gets their own record (position,
 * unread); someone removed from it sees it without those, with the members
 * that remain; a deleted space is announced with no members.
 */
export async function spaceAsSeenBy(
  db: Db,
  userId: string,
  event: { projectId: string; gone?: { name: string } },
): Promise<ProjectRecord | null> {
  const row = await db
    .selectFrom("projects")
    .select([
      "id",
      "team_id as teamId",
      "name",
      "logo",
      "color",
      "is_personal as isPersonal",
      "created_at as createdAt",
      "updated_at as updatedAt",
    ])
    .where("id", "=", event.projectId)
    .executeTakeFirst();
  if (!row) {
    if (!event.gone) return null;
    const name = event.gone.name;
    return {
      id: event.projectId,
      name,
      logo: null,
      color: null,
      letter: letterOf(name),
      users: [],
    };
  }
  if (await isSpaceMember(db, event.projectId, userId)) {
    const own = (await spacesOfMember(db, userId, row.teamId)).find((space) => space.id === row.id);
    if (own) return own;
  }
  const { teamId: _teamId, ...space } = row;
  return {
    ...space,
    isPersonal: space.isPersonal === 1,
    letter: letterOf(space.name),
    position: null,
    unread: 0,
    updated: null,
    lastMessage: null,
    users: await spaceMembers(db, row.id),
  };
}
