import type { Updateable } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import type { ProjectsTable } from "../../db/tables.js";
import { ServiceError, notFound } from "../../errors.js";
import { newId } from "../ids.js";
import { addSpaceMember } from "./membership.js";

const DEFAULT_STATES = [
  ["To Do", 1],
  ["In Progress", 4],
  ["Review", 7],
  ["Done", 10],
] as const;

/** A space with the default task states; the given users are its members. */
export async function createSpace(
  db: Db,
  fields: { teamId: string; name: string; color: string; ownerId?: string },
  now = new Date(),
): Promise<string> {
  const id = newId();
  const at = now.toISOString();
  await db
    .insertInto("projects")
    .values({
      id,
      team_id: fields.teamId,
      name: fields.name,
      color: fields.color,
      type: fields.ownerId ? "personal" : "team",
      is_personal: fields.ownerId ? 1 : 0,
      owner_id: fields.ownerId ?? null,
      created_at: at,
      updated_at: at,
    })
    .execute();
  await db
    .insertInto("task_states")
    .values(
      DEFAULT_STATES.map(([value, icon], position) => ({
        id: newId(),
        project_id: id,
        value,
        position,
        icon,
        created_at: at,
      })),
    )
    .execute();
  return id;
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

/**
 * Stores one member's sidebar position for a space. The order is each member's
 * own, so it lives on the membership row, not on the space.
 */
export async function setSpacePosition(
  db: Db,
  projectId: string,
  userId: string,
  position: number,
): Promise<boolean> {
  const result = await db
    .updateTable("project_members")
    .set({ position })
    .where("project_id", "=", projectId)
    .where("user_id", "=", userId)
    .executeTakeFirst();
  return Number(result.numUpdatedRows) === 1;
}
