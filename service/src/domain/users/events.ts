import type { Db } from "../../db/open.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";

/** Announces a changed user to every team they are an active member of. */
export function publishUserChange(db: Db, events: ServicePubSub, userId: string): void {
  const teams = db
    .prepare("SELECT team_id AS teamId FROM team_members WHERE user_id = ? AND status = 'active'")
    .pluck()
    .all(userId) as string[];
  for (const teamId of teams) events.publish("user", teamId, { userId });
}
