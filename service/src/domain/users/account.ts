import type { Db } from "../../db/database.js";
import type { UserRecord } from "../records.js";
import { isActiveMember, teamRecord, teamsOfUser } from "../teams/teams.js";
import { ownUser } from "./users.js";

async function currentTeamId(db: Db, userId: string): Promise<string | null> {
  const row = await db
    .selectFrom("users")
    .select("current_team_id")
    .where("id", "=", userId)
    .executeTakeFirst();
  const teamId = row?.current_team_id ?? null;
  return teamId && (await isActiveMember(db, teamId, userId)) ? teamId : null;
}

/**
 * Makes sure the user's current team is one they are an active member of,
 * falling back to their first team; returns it (null without any team).
 */
export async function settleCurrentTeam(db: Db, userId: string): Promise<string | null> {
  const current = await currentTeamId(db, userId);
  if (current) return current;
  const first = (await teamsOfUser(db, userId))[0]?.id ?? null;
  await db.updateTable("users").set({ current_team_id: first }).where("id", "=", userId).execute();
  return first;
}

/** The signed-in user's full record with the current team. */
export async function accountOf(db: Db, userId: string): Promise<UserRecord | null> {
  const user = await ownUser(db, userId);
  if (!user) return null;
  const teamId = await currentTeamId(db, userId);
  return { ...user, team: teamId ? await teamRecord(db, teamId) : null };
}

/**
 * Records that the user has opened the app: the answer that reports the first
 * visit (`logged` false) is the last one to do so.
 */
export async function recordFirstVisit(db: Db, userId: string): Promise<void> {
  await db
    .updateTable("users")
    .set({ logged: 1 })
    .where("id", "=", userId)
    .where("logged", "=", 0)
    .execute();
}
