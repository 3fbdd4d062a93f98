import type { Updateable } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import type { ProjectsTable } from "../../db/tables.js";
import { Messages, ServiceError } from "../../errors.js";
import { newId } from "../ids.js";
import { crowds, isPlaced, orderAfterMove } from "../positions.js";
import { addSpaceMember, requireSpaceCandidates } from "./membership.js";
import { spaceLogo, spaceName } from "./space-fields.js";

/** The task states every new space starts with; icons are the state icon numbers. */
export const DEFAULT_STATES = [
  { value: "Backlog", position: 1, icon: 12 },
  { value: "To Do", position: 2, icon: 1 },
  { value: "In Progress", position: 3, icon: 2 },
  { value: "Completed", position: 4, icon: 3 },
] as const;

/** A space with the default task states, without members; a personal one when it has an owner. */
export function createSpace(
  db: Db,
  fields: {
    teamId: string;
    name: string;
    color: string;
    ownerId?: string;
    logo?: string | null;
    description?: string | null;
    type?: string | null;
  },
  now = new Date(),
): Promise<string> {
  const id = newId();
  const at = now.toISOString();
  return inTransaction(db, async (db) => {
    await db
      .insertInto("projects")
      .values({
        id,
        team_id: fields.teamId,
        name: fields.name,
        color: fields.color,
        logo: fields.logo ?? null,
        description: fields.description ?? null,
        type: fields.ownerId ? "personal" : (fields.type ?? "team"),
        is_personal: fields.ownerId ? 1 : 0,
        owner_id: fields.ownerId ?? null,
        created_at: at,
        updated_at: at,
      })
      .execute();
    await db
      .insertInto("task_states")
      .values(
        DEFAULT_STATES.map((state) => ({
          id: newId(),
          project_id: id,
          ...state,
          created_at: at,
        })),
      )
      .execute();
    return id;
  });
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
    if (edit.name != null) changes.name = spaceName(edit.name);
    if (edit.description !== undefined) changes.description = edit.description;
    if (edit.type !== undefined) changes.type = edit.type;
    // An empty logo removes it.
    if (edit.logo !== undefined) changes.logo = spaceLogo(edit.logo);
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
        throw new ServiceError(Messages.personalSpaceShared);
      }
      return { added: [], removed: [] };
    }
    if (wanted.length === 0) throw new ServiceError(Messages.spaceWithoutMembers);
    await requireSpaceCandidates(db, space.teamId, wanted);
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
    if (space.isPersonal === 1) throw new ServiceError(Messages.personalSpaceLeft);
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

const STEP = 1024;

/**
 * Stores one member's sidebar position for a space. The order is each member's
 * own, so it lives on the membership row, not on the space. A position that
 * (nearly) meets another of the member's in that team spreads all of them
 * out again, 1024 apart in the current order. Answers the spaces whose
 * position changed, the given one first; none when the user is not a member.
 */
export function setSpacePosition(
  db: Db,
  projectId: string,
  userId: string,
  position: number,
): Promise<string[]> {
  return inTransaction(db, async (db) => {
    const result = await db
      .updateTable("project_members")
      .set({ position })
      .where("project_id", "=", projectId)
      .where("user_id", "=", userId)
      .executeTakeFirst();
    if (Number(result.numUpdatedRows) !== 1) return [];
    if (!isPlaced(position)) return [projectId];

    const { teamId } = await spaceRow(db, projectId);
    // The personal space leads the unplaced ones, as in the sidebar.
    const entries = await db
      .selectFrom("project_members as pm")
      .innerJoin("projects as p", "p.id", "pm.project_id")
      .select(["pm.project_id as id", "pm.position"])
      .where("pm.user_id", "=", userId)
      .where("p.team_id", "=", teamId)
      .orderBy("p.is_personal", "desc")
      .orderBy("p.created_at")
      .orderBy("p.id")
      .execute();
    if (!crowds(entries, projectId, position)) return [projectId];

    const stored = new Map(entries.map((entry) => [entry.id, entry.position]));
    const changed = [projectId];
    const order = orderAfterMove(entries, projectId, position);
    for (const [index, id] of order.entries()) {
      const spread = (index + 1) * STEP;
      if (stored.get(id) === spread) continue;
      await db
        .updateTable("project_members")
        .set({ position: spread })
        .where("project_id", "=", id)
        .where("user_id", "=", userId)
        .execute();
      if (id !== projectId) changed.push(id);
    }
    return changed;
  });
}
