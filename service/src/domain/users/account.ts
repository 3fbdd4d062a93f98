import type { Db } from "../../db/open.js";
import type { UserRecord } from "../records.js";
import { isActiveMember, teamRecord, teamsOfUser } from "../teams/teams.js";
import { ownUser } from "./users.js";

function currentTeamId(db: Db, userId: string): string | null {
  const row = db.prepare("SELECT current_team_id AS teamId FROM users WHERE id = ?").get(userId) as
    { teamId: string | null } | undefined;
  const teamId = row?.teamId ?? null;
  return teamId && isActiveMember(db, teamId, userId) ? teamId : null;
}

/**
 * Makes sure the user's current team is one they are an active member of,
 * falling back to their first team; returns it (null without any team).
 */
export function settleCurrentTeam(db: Db, userId: string): string | null {
  const current = currentTeamId(db, userId);
  if (current) return current;
  const first = teamsOfUser(db, userId)[0]?.id ?? null;
  db.prepare("UPDATE users SET current_team_id = ? WHERE id = ?").run(first, userId);
  return first;
}

/** The signed-in user's full record with the current team. */
export function accountOf(db: Db, userId: string): UserRecord | null {
  const user = ownUser(db, userId);
  if (!user) return null;
  const teamId = currentTeamId(db, userId);
  return { ...user, team: teamId ? teamRecord(db, teamId) : null };
}

/**
 * Records that the user has opened the app: the answer that reports the first
 * visit (`logged` false) is the last one to do so.
 */
export function recordFirstVisit(db: Db, userId: string): void {
  db.prepare("UPDATE users SET logged = 1 WHERE id = ? AND logged = 0").run(userId);
}
