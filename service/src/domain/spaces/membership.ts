import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import { Messages, ServiceError } from "../../errors.js";

// Who belongs to a space. Members hold a row each, pending invitees included.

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

export async function isSpaceMember(db: Db, projectId: string, userId: string): Promise<boolean> {
  const row = await db
    .selectFrom("project_members")
    .select("user_id")
    .where("project_id", "=", projectId)
    .where("user_id", "=", userId)
    .executeTakeFirst();
  return row !== undefined;
}

/** Whether the user is a member of the space and the space is in the given team. */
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

/** Whether the address already belongs to a member or invitee of the space. */
export async function addressInSpace(db: Db, spaceId: string, email: string): Promise<boolean> {
  const row = await db
    .selectFrom("project_members as pm")
    .innerJoin("users as u", "u.id", "pm.user_id")
    .select("pm.user_id")
    .where("pm.project_id", "=", spaceId)
    .where("u.email", "=", email)
    .executeTakeFirst();
  return row !== undefined;
}

/**
 * Refuses unless every user (ids without repeats) is an active, registered
 * member of the team: nobody else may be made a member of its spaces.
 */
export async function requireSpaceCandidates(
  db: Db,
  teamId: string,
  userIds: readonly string[],
): Promise<void> {
  if (userIds.length === 0) return;
  const { eligible } = await db
    .selectFrom("team_members as tm")
    .innerJoin("users as u", "u.id", "tm.user_id")
    .select((eb) => eb.fn.countAll<number>().as("eligible"))
    .where("tm.team_id", "=", teamId)
    .where("tm.status", "=", "active")
    .where("u.is_auth", "=", 1)
    .where("u.id", "in", userIds)
    .executeTakeFirstOrThrow();
  if (Number(eligible) !== userIds.length) throw new ServiceError(Messages.spaceMembers);
}

/** The user's personal space in a team. */
export async function personalSpaceOf(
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

/** Adds a member to a space (at the end of their sidebar); nothing when already one. */
export async function addSpaceMember(
  db: Db,
  projectId: string,
  userId: string,
  now = new Date(),
): Promise<void> {
  const [row] = (
    await sql<{ last: number | null }>`SELECT MAX(pm.position) AS last
      FROM project_members pm JOIN projects p ON p.id = pm.project_id
      WHERE pm.user_id = ${userId}
        AND p.team_id = (SELECT team_id FROM projects WHERE id = ${projectId})`.execute(db)
  ).rows;
  await db
    .insertInto("project_members")
    .values({
      project_id: projectId,
      user_id: userId,
      position: (row?.last ?? 0) + 1024,
      updated: null,
      created_at: now.toISOString(),
    })
    .onConflict((oc) => oc.columns(["project_id", "user_id"]).doNothing())
    .execute();
}
