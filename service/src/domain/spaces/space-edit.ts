import type { Db } from "../../db/open.js";
import { ServiceError, notFound } from "../../errors.js";
import { addSpaceMember } from "../accounts/accounts.js";

export function personalSpaceOf(db: Db, userId: string, teamId: string): string | null {
  return (
    (db
      .prepare("SELECT id FROM projects WHERE team_id = ? AND owner_id = ? AND is_personal = 1")
      .pluck()
      .get(teamId, userId) as string | undefined) ?? null
  );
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
}

function spaceRow(db: Db, spaceId: string): SpaceRow {
  return db
    .prepare(
      "SELECT team_id AS teamId, is_personal AS isPersonal, owner_id AS ownerId FROM projects WHERE id = ?",
    )
    .get(spaceId) as SpaceRow;
}

/** Registered members of a space (pending invitees left out). */
function registeredMembers(db: Db, spaceId: string): string[] {
  return db
    .prepare(
      `SELECT pm.user_id FROM project_members pm JOIN users u ON u.id = pm.user_id
       WHERE pm.project_id = ? AND u.is_auth = 1`,
    )
    .pluck()
    .all(spaceId) as string[];
}

/** Invitees of a space who have not completed their account yet. */
function pendingMembers(db: Db, spaceId: string): string[] {
  return db
    .prepare(
      `SELECT pm.user_id FROM project_members pm JOIN users u ON u.id = pm.user_id
       WHERE pm.project_id = ? AND u.is_auth = 0`,
    )
    .pluck()
    .all(spaceId) as string[];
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
): { added: string[]; removed: string[] } {
  return db.transaction(() => {
    const space = spaceRow(db, spaceId);
    const sets: string[] = [];
    const values: Record<string, unknown> = { id: spaceId, now: new Date().toISOString() };
    const set = (column: string, value: unknown) => {
      sets.push(`${column} = @${column}`);
      values[column] = value;
    };
    if (edit.name != null) {
      const name = edit.name.trim();
      if (name === "") throw new ServiceError("Space name cannot be empty");
      set("name", name);
    }
    if (edit.description !== undefined) set("description", edit.description);
    if (edit.type !== undefined) set("type", edit.type);
    // An empty logo removes it.
    if (edit.logo !== undefined) set("logo", edit.logo || null);
    sets.push("updated_at = @now");
    db.prepare(`UPDATE projects SET ${sets.join(", ")} WHERE id = @id`).run(values);

    if (edit.users === undefined) return { added: [], removed: [] };
    const current = registeredMembers(db, spaceId);
    // Pending invitees listed with the members are kept as they are.
    const pending = pendingMembers(db, spaceId);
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
    const eligible = db
      .prepare(
        `SELECT COUNT(*) FROM team_members tm JOIN users u ON u.id = tm.user_id
         WHERE tm.team_id = ? AND tm.status = 'active' AND u.is_auth = 1
           AND u.id IN (SELECT value FROM json_each(?))`,
      )
      .pluck()
      .get(space.teamId, JSON.stringify(wanted)) as number;
    if (eligible !== wanted.length) throw notFound("User");
    const added = wanted.filter((id) => !current.includes(id));
    const removed = current.filter((id) => !wanted.includes(id));
    for (const id of added) addSpaceMember(db, spaceId, id);
    const remove = db.prepare("DELETE FROM project_members WHERE project_id = ? AND user_id = ?");
    for (const id of removed) remove.run(spaceId, id);
    return { added, removed };
  })();
}

/** Whether the address already belongs to a member or invitee of the space. */
export function isInSpace(db: Db, spaceId: string, email: string): boolean {
  return (
    db
      .prepare(
        `SELECT 1 FROM project_members pm JOIN users u ON u.id = pm.user_id
         WHERE pm.project_id = ? AND u.email = ?`,
      )
      .get(spaceId, email) !== undefined
  );
}

export function isPersonalSpace(db: Db, spaceId: string): boolean {
  return spaceRow(db, spaceId).isPersonal === 1;
}

/**
 * The user leaves a space; a space without registered members left is
 * deleted. A personal space cannot be left.
 */
export function leaveSpace(
  db: Db,
  spaceId: string,
  userId: string,
): { deleted: boolean; name: string } {
  return db.transaction(() => {
    const space = spaceRow(db, spaceId);
    if (space.isPersonal === 1) throw new ServiceError("Your personal space cannot be left");
    const name = db
      .prepare("SELECT name FROM projects WHERE id = ?")
      .pluck()
      .get(spaceId) as string;
    db.prepare("DELETE FROM project_members WHERE project_id = ? AND user_id = ?").run(
      spaceId,
      userId,
    );
    const deleted = registeredMembers(db, spaceId).length === 0;
    if (deleted) db.prepare("DELETE FROM projects WHERE id = ?").run(spaceId);
    return { deleted, name };
  })();
}
