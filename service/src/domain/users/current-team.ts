import type { Db } from "../../db/database.js";
import { teamsOfUser } from "../teams/teams.js";

/** The user's current team, read afresh; null when they are no longer an active member of it. */
export async function currentTeamOf(db: Db, userId: string): Promise<string | null> {
  const row = await db
    .selectFrom("users as u")
    .innerJoin("team_members as tm", (join) =>
      join
        .onRef("tm.team_id", "=", "u.current_team_id")
        .onRef("tm.user_id", "=", "u.id")
        .on("tm.status", "=", "active"),
    )
    .select("tm.team_id")
    .where("u.id", "=", userId)
    .executeTakeFirst();
  return row?.team_id ?? null;
}

/**
 * Makes sure the user's current team is one they are an active member of,
 * falling back to their first team; returns it (null without any team).
 */
export async function settleCurrentTeam(db: Db, userId: string): Promise<string | null> {
  const current = await currentTeamOf(db, userId);
  if (current) return current;
  const first = (await teamsOfUser(db, userId))[0]?.id ?? null;
  await db.updateTable("users").set({ current_team_id: first }).where("id", "=", userId).execute();
  return first;
}

export async function setCurrentTeam(db: Db, userId: string, teamId: string): Promise<void> {
  await db
    .updateTable("users")
    .set({ current_team_id: teamId, updated_at: new Date().toISOString() })
    .where("id", "=", userId)
    .execute();
}

/**
 * Makes a team the user's current one. Answers the team they worked in before
 * (null when it is the same), whose members are to hear of it too.
 */
export async function switchCurrentTeam(
  db: Db,
  userId: string,
  teamId: string,
): Promise<string | null> {
  const row = await db
    .selectFrom("users")
    .select("current_team_id")
    .where("id", "=", userId)
    .executeTakeFirst();
  const before = row?.current_team_id ?? null;
  await setCurrentTeam(db, userId, teamId);
  return before && before !== teamId ? before : null;
}
