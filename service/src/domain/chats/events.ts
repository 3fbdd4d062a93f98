import type { Db } from "../../db/database.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";

/** Tells every member of a private chat that it changed (members, last message). */
export async function publishPrivatChange(
  db: Db,
  events: ServicePubSub,
  privatId: string,
): Promise<void> {
  const members = await db
    .selectFrom("privat_members")
    .select("user_id")
    .where("privat_id", "=", privatId)
    .execute();
  events.publish(
    "privat",
    members.map((member) => member.user_id),
    { privatId },
  );
}
