import type { Db } from "../../db/open.js";
import { activateTeamMember } from "../accounts/accounts.js";
import { newId } from "../ids.js";
import { settleCurrentTeam } from "../users/account.js";
import { setCurrentTeam } from "../users/users.js";
import { newTeamSlug } from "./slug.js";

export const LAST_TEAM_MESSAGE = "This is your last Team. You cannot leave your last team.";

/** True when the user has a row in the team, active or invited. */
export function belongsToTeam(db: Db, teamId: string, userId: string): boolean {
  return (
    db
      .prepare("SELECT 1 FROM team_members WHERE team_id = ? AND user_id = ?")
      .get(teamId, userId) !== undefined
  );
}

export function activeTeamCount(db: Db, userId: string): number {
  return db
    .prepare("SELECT COUNT(*) FROM team_members WHERE user_id = ? AND status = 'active'")
    .pluck()
    .get(userId) as number;
}

/** Everyone with a row in the team. */
export function teamPeople(db: Db, teamId: string): string[] {
  return db
    .prepare("SELECT user_id FROM team_members WHERE team_id = ?")
    .pluck()
    .all(teamId) as string[];
}

/** A new team with the creator as its only member (and a personal space there). */
export function createTeam(
  db: Db,
  fields: { name: string; logo: string | null; creatorId: string },
  now = new Date(),
): string {
  const id = newId();
  const at = now.toISOString();
  db.transaction(() => {
    db.prepare(
      `INSERT INTO teams (id, name, logo, url, created_by, created_at, updated_at)
       VALUES (?, ?, ?, ?, ?, ?, ?)`,
    ).run(id, fields.name, fields.logo, newTeamSlug(db, fields.name), fields.creatorId, at, at);
    activateTeamMember(db, id, fields.creatorId, now);
  })();
  return id;
}

/**
 * Takes a user out of a team and its spaces. An active member left without any
 * team gets a fresh one of their own, so an account never ends up with nowhere
 * to work. Answers the user's current team afterwards (null for an invitee
 * without any team).
 */
export function removeFromTeam(
  db: Db,
  teamId: string,
  userId: string,
  now = new Date(),
): string | null {
  return db.transaction(() => {
    const wasActive =
      db
        .prepare("SELECT status FROM team_members WHERE team_id = ? AND user_id = ?")
        .pluck()
        .get(teamId, userId) === "active";
    db.prepare("DELETE FROM team_members WHERE team_id = ? AND user_id = ?").run(teamId, userId);
    db.prepare(
      `DELETE FROM project_members WHERE user_id = ?
         AND project_id IN (SELECT id FROM projects WHERE team_id = ?)`,
    ).run(userId, teamId);
    db.prepare(
      `DELETE FROM privat_members WHERE user_id = ?
         AND privat_id IN (SELECT id FROM privats WHERE team_id = ?)`,
    ).run(userId, teamId);
    // Open invitations to this team would bring them straight back.
    db.prepare(
      "DELETE FROM invitations WHERE team_id = ? AND user_id = ? AND accepted_at IS NULL",
    ).run(teamId, userId);
    const current = settleCurrentTeam(db, userId);
    if (current || !wasActive) return current;
    const user = db.prepare("SELECT firstname, email FROM users WHERE id = ?").get(userId) as {
      firstname: string;
      email: string;
    };
    const first = user.firstname.trim() || user.email.split("@")[0];
    const own = createTeam(db, { name: `${first}'s Team`, logo: null, creatorId: userId }, now);
    db.prepare("UPDATE users SET current_team_id = ? WHERE id = ?").run(own, userId);
    return own;
  })();
}

/**
 * Makes a team the user's current one. Answers the team they worked in before
 * (null when it is the same), whose members are to hear of it too.
 */
export function switchCurrentTeam(db: Db, userId: string, teamId: string): string | null {
  const before = db
    .prepare("SELECT current_team_id FROM users WHERE id = ?")
    .pluck()
    .get(userId) as string | null;
  setCurrentTeam(db, userId, teamId);
  return before && before !== teamId ? before : null;
}
