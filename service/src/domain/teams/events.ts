import type { Db } from "../../db/open.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";
import { teamPeople } from "./membership.js";

/**
 * Announces a changed team to everyone in it and to the users just taken out
 * of it (so their clients drop it). Call after the write committed.
 */
export function publishTeamChange(
  db: Db,
  events: ServicePubSub,
  teamId: string,
  removed: readonly string[] = [],
): void {
  const recipients = new Set([...teamPeople(db, teamId), ...removed]);
  for (const userId of recipients)
    events.publish("team", userId, { teamId, removed: [...removed] });
}

/** Active members whose current team this is. */
export function membersWorkingIn(db: Db, teamId: string): { id: string }[] {
  return db
    .prepare(
      `SELECT u.id FROM team_members tm JOIN users u ON u.id = tm.user_id
       WHERE tm.team_id = ? AND tm.status = 'active' AND u.current_team_id = tm.team_id
       ORDER BY u.id`,
    )
    .all(teamId) as { id: string }[];
}
