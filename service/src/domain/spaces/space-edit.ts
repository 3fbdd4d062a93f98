import type { Updateable } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import type { ProjectsTable } from "../../db/tables.js";
import { ServiceError, notFound } from "../../errors.js";
import { addSpaceMember } from "../accounts/accounts.js";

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

export interface SpaceEdit {
  name?: string | null;
  description?: string | null;
  logo?: string | null;
  type?: string | null;
  /** Every registered member the space should have; pending invitees are kept. */
  users?: readonly (string | null)[] | null;
}

interface SpaceRow {
  teamId: string;
  isPersonal: number;
  ownerId: string | null;
  name: string;
}

async function spaceRow(db: Db, spaceId: string): Promise<SpaceRow> {
  return db
    .selectFrom("projects")
    .select(["team_id as teamId", "is_personal as isPersonal", "owner_id as ownerId", "name"])
    .where("id", "=", spaceId)
    .executeTakeFirstOrThrow();
}

/** Members of a space: registered ones (is_auth 1) or pending invitees (0). */
async function membersByState(db: Db, spaceId: string, isAuth: 0 | 1): Promise<string[]> {
  const rows = await db
    .selectFrom("project_members as pm")
    .innerJoin("users as u", "u.id", "pm.user_id")
    .select("pm.user_id")
    .where("pm.project_id", "=", spaceId)
    .where("u.is_auth", "=", isAuth)
    .execute();
  return rows.map((row) => row.user_id);
}

/**
 * Changes the fields sent. A new member list adds and removes registered
 * members; each new one must be an active, registered member of the team.
 * Answers who was added and who removed.
 */
export function editSpace(
  db: Db,
  spaceId: string,
  edit: SpaceEdit,
): Promise<{ added: string[]; removed: string[] }> {
  return inTransaction(db, async (db) => {
    const space = await spaceRow(db, spaceId);
    const changes: Updateable<ProjectsTable> = { updated_at: new Date().toISOString() };
    if (edit.name != null) {
      const name = edit.name.trim();
      if (name === "") throw new ServiceError("Space name cannot be empty");
      changes.name = name;
    }
    if (edit.description !== undefined) changes.description = edit.description;
    if (edit.type !== undefined) changes.type = edit.type;
    // An empty logo removes it.
    if (edit.logo !== undefined) changes.logo = edit.logo || null;
    await db.updateTable("projects").set(changes).where("id", "=", spaceId).execute();

    if (edit.users === undefined) return { added: [], removed: [] };
    const current = await membersByState(db, spaceId, 1);
    // Pending invitees listed with the members are kept as they are.
    const pending = await membersByState(db, spaceId, 0);
    const wanted = [...new Set((edit.users ?? []).filter((id): id is string => !!id))].filter(
      (id) => !pending.includes(id),
    );
    if (space.isPersonal === 1) {
      if (wanted.length !== 1 || wanted[0] !== space.ownerId) {
        throw new ServiceError("A personal space cannot be shared");
      }
      return { added: [], removed: [] };
    }
    if (wanted.length === 0) throw new ServiceError("A space needs at least one member");
    const { eligible } = await db
      .selectFrom("team_members as tm")
      .innerJoin("users as u", "u.id", "tm.user_id")
      .select((eb) => eb.fn.countAll<number>().as("eligible"))
      .where("tm.team_id", "=", space.teamId)
      .where("tm.status", "=", "active")
      .where("u.is_auth", "=", 1)
      .where("u.id", "in", wanted)
      .executeTakeFirstOrThrow();
    if (Number(eligible) !== wanted.length) throw notFound("User");
    const added = wanted.filter((id) => !current.includes(id));
    const removed = current.filter((id) => !wanted.includes(id));
    for (const id of added) await addSpaceMember(db, spaceId, id);
    if (removed.length > 0) {
      await db
        .deleteFrom("project_members")
        .where("project_id", "=", spaceId)
        .where("user_id", "in", removed)
        .execute();
    }
    return { added, removed };
  });
}

/** Whether the address already belongs to a member or invitee of the space. */
export async function isInSpace(db: Db, spaceId: string, email: string): Promise<boolean> {
  const row = await db
    .selectFrom("project_members as pm")
    .innerJoin("users as u", "u.id", "pm.user_id")
    .select("pm.user_id")
    .where("pm.project_id", "=", spaceId)
    .where("u.email", "=", email)
    .executeTakeFirst();
  return row !== undefined;
}

export async function isPersonalSpace(db: Db, spaceId: string): Promise<boolean> {
  return (await spaceRow(db, spaceId)).isPersonal === 1;
}

/**
 * The user leaves a space; a space without registered members left is
 * deleted. A personal space cannot be left.
 */
export function leaveSpace(
  db: Db,
  spaceId: string,
  userId: string,
): Promise<{ deleted: boolean; name: string }> {
  return inTransaction(db, async (db) => {
    const space = await spaceRow(db, spaceId);
    if (space.isPersonal === 1) throw new ServiceError("Your personal space cannot be left");
    await db
      .deleteFrom("project_members")
      .where("project_id", "=", spaceId)
      .where("user_id", "=", userId)
      .execute();
    const deleted = (await membersByState(db, spaceId, 1)).length === 0;
    if (deleted) await db.deleteFrom("projects").where("id", "=", spaceId).execute();
    return { deleted, name: space.name };
  });
}
