import type { Db } from "../../db/open.js";

/**
 * Stores one member's sidebar position for a space. The order is each member's
 * own, so it lives on the membership row, not on the space.
 */
export function setSpacePosition(
  db: Db,
  projectId: string,
  userId: string,
  position: number,
): boolean {
  const result = db
    .prepare("UPDATE project_members SET position = ? WHERE project_id = ? AND user_id = ?")
    .run(position, projectId, userId);
  return result.changes === 1;
}
