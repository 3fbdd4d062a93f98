import { sql } from "kysely";
import type { Db } from "../../db/database.js";

/**
 * The next task number of a space; call inside the transaction that stores
 * it. Writing the space's row first makes numbering writes in one space wait
 * for each other (on PostgreSQL two could otherwise read the same largest
 * number); SQLite runs one write transaction at a time anyway.
 */
export async function nextCode(db: Db, spaceId: string): Promise<string> {
  await db
    .updateTable("projects")
    .set((eb) => ({ updated_at: eb.ref("updated_at") }))
    .where("id", "=", spaceId)
    .execute();
  const { rows } = await sql<{ last: number | null }>`SELECT MAX(CAST(id_code AS INTEGER)) AS last
    FROM tasks WHERE project_id = ${spaceId}`.execute(db);
  return String((rows[0]?.last ?? 0) + 1);
}
