import { inTransaction, type Db } from "../../db/database.js";
import { Messages, ServiceError } from "../../errors.js";
import { crowds, orderAfterMove } from "../positions.js";

/** The task position fields a board order may set, by their column. */
const POSITION_COLUMNS = {
  positionSection: "position_section",
  positionAsignee: "position_asignee",
  positionDuedate: "position_duedate",
} as const;

export type PositionField = keyof typeof POSITION_COLUMNS;

export function positionField(field: string): PositionField {
  if (!Object.hasOwn(POSITION_COLUMNS, field)) throw new ServiceError(Messages.positionField);
  return field as PositionField;
}

/** Pairs ids with positions, one each (a later pair for the same id wins). */
export function pairPositions(
  ids: readonly (string | null)[] | null | undefined,
  positions: readonly (number | null)[] | null | undefined,
): Map<string, number> {
  const list = ids ?? [];
  const values = positions ?? [];
  if (list.length !== values.length) throw new ServiceError(Messages.unpairedPositions);
  const pairs = new Map<string, number>();
  list.forEach((id, index) => {
    const position = values[index];
    if (id == null || position == null) throw new ServiceError(Messages.unpairedPositions);
    pairs.set(id, position);
  });
  return pairs;
}

/** Sets one board position field of tasks of one space (already checked). */
export function setTaskPositions(
  db: Db,
  field: PositionField,
  positions: ReadonlyMap<string, number>,
): Promise<void> {
  const column = POSITION_COLUMNS[field];
  return inTransaction(db, async (db) => {
    for (const [id, position] of positions) {
      await db
        .updateTable("tasks")
        .set({ [column]: position })
        .where("id", "=", id)
        .execute();
    }
  });
}

/**
 * Places a subtask among its siblings. A position that (nearly) meets a
 * sibling's renumbers them all 1, 2, 3 … in the order shown, the moved one
 * in its new place, so later drops find room again. Answers the subtasks
 * whose position changed, the given one first.
 */
export function setSubtaskPosition(db: Db, taskId: string, position: number): Promise<string[]> {
  return inTransaction(db, async (db) => {
    const task = await db
      .selectFrom("tasks")
      .select("parent_task_id")
      .where("id", "=", taskId)
      .executeTakeFirstOrThrow();
    await db
      .updateTable("tasks")
      .set({ user_position: position })
      .where("id", "=", taskId)
      .execute();
    if (!task.parent_task_id) return [taskId];

    // Unplaced subtasks show oldest first, after the placed ones.
    const siblings = await db
      .selectFrom("tasks")
      .select(["id", "user_position as position"])
      .where("parent_task_id", "=", task.parent_task_id)
      .orderBy("created_at")
      .orderBy("id")
      .execute();
    if (!crowds(siblings, taskId, position)) return [taskId];

    const stored = new Map(siblings.map((sibling) => [sibling.id, sibling.position]));
    const changed = [taskId];
    for (const [index, id] of orderAfterMove(siblings, taskId, position).entries()) {
      if (stored.get(id) === index + 1 && id !== taskId) continue;
      await db
        .updateTable("tasks")
        .set({ user_position: index + 1 })
        .where("id", "=", id)
        .execute();
      if (id !== taskId) changed.push(id);
    }
    return changed;
  });
}
