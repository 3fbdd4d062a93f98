import { sql } from "kysely";
import type { Db } from "../../db/database.js";

/** An unfinished task assigned to a user, with what a summary of it needs. */
export interface OpenTaskRow {
  id: string;
  /** The space's key and the task's number, e.g. "WEB-3"; null in a space without a key. */
  code: string | null;
  name: string;
  state: string | null;
  priority: number | null;
  deadline: string | null;
  spaceId: string;
  spaceName: string;
}

interface Row extends Omit<OpenTaskRow, "code"> {
  idCode: string | null;
  spaceKey: string | null;
}

/**
 * The user's unfinished tasks in the spaces of a team they belong to, soonest
 * deadline first (undated last), then by priority. `spaceId` narrows to one
 * space; `limit` caps the list while `total` counts them all.
 */
export async function openTasksOf(
  db: Db,
  options: { userId: string; teamId: string; spaceId?: string; limit: number },
): Promise<{ tasks: OpenTaskRow[]; total: number }> {
  const { userId: user, teamId: team, limit } = options;
  const space = options.spaceId ?? null;
  const joins = sql`FROM tasks t
    JOIN task_users tu ON tu.task_id = t.id AND tu.user_id = ${user}
    JOIN projects p ON p.id = t.project_id AND p.team_id = ${team}
    JOIN project_members pm ON pm.project_id = p.id AND pm.user_id = ${user}`;
  const where = sql`WHERE t.completed_at IS NULL
    AND (CAST(${space} AS TEXT) IS NULL OR p.id = ${space})`;
  const { rows } = await sql<Row>`SELECT t.id, t.id_code AS "idCode", t.name, s.value AS state,
      t.priority, t.deadline, p.id AS "spaceId", p.name AS "spaceName", p.key AS "spaceKey"
    ${joins} LEFT JOIN task_states s ON s.id = t.state_id ${where}
    ORDER BY t.deadline IS NULL, t.deadline, COALESCE(t.priority, 1) DESC, t.created_at, t.id
    LIMIT ${limit}`.execute(db);
  const counted = await sql<{ total: number }>`SELECT COUNT(*) AS total ${joins} ${where}`.execute(
    db,
  );
  const tasks = rows.map(({ idCode, spaceKey, ...task }) => ({
    ...task,
    code: idCode !== null && spaceKey ? `${spaceKey}-${idCode}` : null,
  }));
  return { tasks, total: Number(counted.rows[0]?.total ?? 0) };
}
