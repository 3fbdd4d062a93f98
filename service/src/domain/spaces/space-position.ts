import type { Db } from "../../db/database.js";

/**
 * Stores one member's sidebar position for a space. The order is each member's
 * own, so it lives on the membership row, not on the space.
 */
export async function setSpacePosition(
  db: Db,
  projectId: string,
  userId: string,
  position: number,
): Promise<boolean> {
  const result = await db
    .updateTable("project_members")
    .set({ position })
    .where("project_id", "=", projectId)
    .where("user_id", "=", userId)
    .executeTakeFirst();
  return Number(result.numUpdatedRows) === 1;
}
