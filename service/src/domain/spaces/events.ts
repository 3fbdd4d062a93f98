import type { Db } from "../../db/database.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";

/**
 * Announces a changed space to its members and to anyone just removed from it
 * (their client moves them away from it); call after the write committed.
 */
export async function publishSpaceChange(
  db: Db,
  events: ServicePubSub,
  change: {
    projectId: string;
    teamId: string;
    removed?: readonly string[];
    gone?: { name: string };
  },
): Promise<void> {
  const removed = change.removed ?? [];
  const teamId = change.teamId;
  const rows = await db
    .selectFrom("project_members")
    .select("user_id")
    .where("project_id", "=", change.projectId)
    .execute();
  const members = rows.map((row) => row.user_id);
  const payload = { projectId: change.projectId, teamId, removed, gone: change.gone };
  events.publish("project", [...new Set([...members, ...removed])], payload);
}
