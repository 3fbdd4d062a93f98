import type { Db } from "../../db/database.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";

/** Announces changed tasks to the team of each one's space; call after the write committed. */
export async function publishTaskChanges(
  db: Db,
  events: ServicePubSub,
  taskIds: Iterable<string>,
): Promise<void> {
  for (const taskId of new Set(taskIds)) {
    const row = await db
      .selectFrom("tasks as t")
      .innerJoin("projects as p", "p.id", "t.project_id")
      .select("p.team_id")
      .where("t.id", "=", taskId)
      .executeTakeFirst();
    if (row) events.publish("task", row.team_id, { taskId });
  }
}

/** Whether a user belongs to the space of a task, in the given team. */
export async function seesTask(
  db: Db,
  userId: string,
  teamId: string,
  taskId: string,
): Promise<boolean> {
  const row = await db
    .selectFrom("tasks as t")
    .innerJoin("projects as p", "p.id", "t.project_id")
    .innerJoin("project_members as pm", "pm.project_id", "p.id")
    .select("t.id")
    .where("t.id", "=", taskId)
    .where("p.team_id", "=", teamId)
    .where("pm.user_id", "=", userId)
    .executeTakeFirst();
  return row !== undefined;
}
