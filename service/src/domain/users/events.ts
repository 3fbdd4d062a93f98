import type { Db } from "../../db/database.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";

/** Announces a changed user to every team they are an active member of. */
export async function publishUserChange(
  db: Db,
  events: ServicePubSub,
  userId: string,
): Promise<void> {
  const teams = await db
    .selectFrom("team_members")
    .select("team_id")
    .where("user_id", "=", userId)
    .where("status", "=", "active")
    .execute();
  events.publish(
    "user",
    teams.map((team) => team.team_id),
    { userId },
  );
}
