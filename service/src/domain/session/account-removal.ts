import type { Db } from "../../db/open.js";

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
export function removeAccount(db: Db, userId: string): RemovedAccount | null {
  return db.transaction(() => {
    const email = db.prepare("SELECT email FROM users WHERE id = ?").pluck().get(userId) as
      string | undefined;
    if (email === undefined) return null;
    const sessionIds = db
      .prepare("SELECT id FROM sessions WHERE user_id = ?")
      .pluck()
      .all(userId) as string[];
    const teams = db
      .prepare("SELECT team_id FROM team_members WHERE user_id = ?")
      .pluck()
      .all(userId) as string[];
    const othersActive = db.prepare(
      `SELECT 1 FROM team_members WHERE team_id = ? AND user_id <> ? AND status = 'active'`,
    );
    const sharedTeams = teams.filter((teamId) => othersActive.get(teamId, userId) !== undefined);
    const ownTeams = teams.filter((teamId) => !sharedTeams.includes(teamId));
    const privats = db
      .prepare("SELECT privat_id FROM privat_members WHERE user_id = ?")
      .pluck()
      .all(userId) as string[];

    const deleteTeam = db.prepare("DELETE FROM teams WHERE id = ?");
    for (const teamId of ownTeams) deleteTeam.run(teamId);
    db.prepare("DELETE FROM users WHERE id = ?").run(userId);
    const deleteEmptyPrivat = db.prepare(
      `DELETE FROM privats WHERE id = @id
         AND NOT EXISTS (SELECT 1 FROM privat_members WHERE privat_id = @id)`,
    );
    for (const id of privats) deleteEmptyPrivat.run({ id });
    db.prepare(
      "DELETE FROM mail_outbox WHERE recipient = ? COLLATE NOCASE AND sent_at IS NULL",
    ).run(email);
    return { sessionIds, sharedTeams };
  })();
}
