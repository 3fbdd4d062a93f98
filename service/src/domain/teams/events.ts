import type { Db } from "../../db/database.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";
import { teamPeople } from "./membership.js";

/**
 * Announces a changed team to everyone in it and to the users just taken out
 * of it (so their clients drop it). Call after the write committed.
 */
export async function publishTeamChange(
  db: Db,
  events: ServicePubSub,
  teamId: string,
  removed: readonly string[] = [],
): Promise<void> {
  const recipients = new Set([...(await teamPeople(db, teamId)), ...removed]);
  events.publish("team", [...recipients], { teamId, removed: [...removed] });
}

/** Active members whose current team this is. */
export async function membersWorkingIn(db: Db, teamId: string): Promise<{ id: string }[]> {
  return db
    .selectFrom("team_members as tm")
    .innerJoin("users as u", "u.id", "tm.user_id")
    .select("u.id")
    .where("tm.team_id", "=", teamId)
    .where("tm.status", "=", "active")
    .whereRef("u.current_team_id", "=", "tm.team_id")
    .orderBy("u.id")
    .execute();
}
