import type { Db } from "../../db/open.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";

/** Announces changed tasks to the team of each one's space; call after the write committed. */
export function publishTaskChanges(db: Db, events: ServicePubSub, taskIds: Iterable<string>): void {
  const teamOf = db.prepare(
    "SELECT p.team_id FROM tasks t JOIN projects p ON p.id = t.project_id WHERE t.id = ?",
  );
  for (const taskId of new Set(taskIds)) {
    const teamId = teamOf.pluck().get(taskId) as string | undefined;
    if (teamId) events.publish("task", teamId, { taskId });
  }
}

/** Whether a user belongs to the space of a task, in the given team. */
export function seesTask(db: Db, userId: string, teamId: string, taskId: string): boolean {
  return (
    db
      .prepare(
        `SELECT 1 FROM tasks t JOIN projects p ON p.id = t.project_id AND p.team_id = ?
         JOIN project_members pm ON pm.project_id = p.id AND pm.user_id = ?
         WHERE t.id = ?`,
      )
      .get(teamId, userId, taskId) !== undefined
  );
}
