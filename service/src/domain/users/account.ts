import type { Db } from "../../db/database.js";
import type { UserRecord } from "../records.js";
import { teamRecord } from "../teams/teams.js";
import { currentTeamOf } from "./current-team.js";
import { ownUser } from "./users.js";

/** The signed-in user's full record with the current team. */
export async function accountOf(db: Db, userId: string): Promise<UserRecord | null> {
  const user = await ownUser(db, userId);
  if (!user) return null;
  const teamId = await currentTeamOf(db, userId);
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
