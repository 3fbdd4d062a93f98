import type { Db } from "../../db/database.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";

/** Who a task reaches: the team of its space and the space's members. */
export interface TaskAudience {
  teamId: string;
  members: readonly string[];
}

/**
 * The audience of each existing task among `taskIds`. Taken before a delete or
 * a move, it tells who must be told that the task left their view.
 */
export async function taskAudiences(
  db: Db,
  taskIds: Iterable<string>,
): Promise<Map<string, TaskAudience>> {
  const ids = [...new Set(taskIds)];
  const audiences = new Map<string, { teamId: string; members: string[] }>();
  if (ids.length === 0) return audiences;
  const rows = await db
    .selectFrom("tasks as t")
    .innerJoin("projects as p", "p.id", "t.project_id")
    .leftJoin("project_members as pm", "pm.project_id", "p.id")
    .select(["t.id", "p.team_id as teamId", "pm.user_id as userId"])
    .where("t.id", "in", ids)
    .execute();
  for (const row of rows) {
    const audience = audiences.get(row.id) ?? { teamId: row.teamId, members: [] };
    if (row.userId) audience.members.push(row.userId);
    audiences.set(row.id, audience);
  }
  return audiences;
}

/**
 * Announces changed tasks to the team of each one's space; call after the
 * write committed. With the audiences from before the write, members who can
 * no longer see a task (it was deleted, or moved to a space they are not in)
 * are named in the event, so their boards drop it.
 */
export async function publishTaskChanges(
  db: Db,
  events: ServicePubSub,
  taskIds: Iterable<string>,
  before: ReadonlyMap<string, TaskAudience> = new Map(),
): Promise<void> {
  const ids = [...new Set(taskIds)];
  const now = await taskAudiences(db, ids);
  for (const taskId of ids) {
    const current = now.get(taskId);
    const earlier = before.get(taskId);
    const teamId = current?.teamId ?? earlier?.teamId;
    if (!teamId) continue;
    const removed = (earlier?.members ?? []).filter((id) => !current?.members.includes(id));
    events.publish("task", teamId, { taskId, removed });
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
