import { sql } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";

export interface RemovedAccount {
  /** The account's sessions, now ended: their sockets are to be closed. */
  sessionIds: string[];
  /** Teams the account shared with others: their members are to hear of it. */
  sharedTeams: string[];
}

/**
 * Deletes an account with what is only its own: its sessions, settings,
 * memberships, personal spaces, the teams nobody else is active in, private
 * chats nobody is left in, and mail still waiting to reach it. What it wrote in
 * teams it shared stays with those teams, without an author. Answers null when
 * there is no such account.
 */
export async function removeAccount(db: Db, userId: string): Promise<RemovedAccount | null> {
  return inTransaction(db, async (db) => {
    const user = await db
      .selectFrom("users")
      .select("email")
      .where("id", "=", userId)
      .executeTakeFirst();
    if (user === undefined) return null;
    const sessions = await db
      .selectFrom("sessions")
      .select("id")
      .where("user_id", "=", userId)
      .execute();
    const sessionIds = sessions.map((row) => row.id);
    // Each team with whether anyone else is still active in it.
    const teams = (
      await sql<{ teamId: string; shared: number }>`SELECT tm.team_id AS "teamId",
          CASE WHEN EXISTS (SELECT 1 FROM team_members o
            WHERE o.team_id = tm.team_id AND o.user_id <> ${userId} AND o.status = 'active')
          THEN 1 ELSE 0 END AS shared
        FROM team_members tm WHERE tm.user_id = ${userId}`.execute(db)
    ).rows;
    const sharedTeams = teams.filter((team) => team.shared === 1).map((team) => team.teamId);
    const ownTeams = teams.filter((team) => team.shared !== 1).map((team) => team.teamId);
    const privats = await db
      .selectFrom("privat_members")
      .select("privat_id")
      .where("user_id", "=", userId)
      .execute();

    if (ownTeams.length > 0) await db.deleteFrom("teams").where("id", "in", ownTeams).execute();
    await db.deleteFrom("users").where("id", "=", userId).execute();
    for (const { privat_id: id } of privats) {
      await db
        .deleteFrom("privats")
        .where("id", "=", id)
        .where(({ not, exists, selectFrom }) =>
          not(exists(selectFrom("privat_members").select("user_id").where("privat_id", "=", id))),
        )
        .execute();
    }
    await db
      .deleteFrom("mail_outbox")
      .where(sql<boolean>`lower(recipient) = lower(${user.email})`)
      .where("sent_at", "is", null)
      .execute();
    return { sessionIds, sharedTeams };
  });
}
