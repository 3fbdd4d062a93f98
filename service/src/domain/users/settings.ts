import { inTransaction, type Db } from "../../db/database.js";
import { ServiceError, notFound } from "../../errors.js";
import { newId } from "../ids.js";
import type { SettingRecord } from "../records.js";

interface SettingRow {
  id: string;
  name: string;
  active: number;
}

const toRecord = (row: SettingRow): SettingRecord => ({
  id: row.id,
  name: row.name,
  active: row.active === 1,
});

export async function listSettings(db: Db, userId: string): Promise<SettingRecord[]> {
  const rows = await db
    .selectFrom("settings")
    .select(["id", "name", "active"])
    .where("user_id", "=", userId)
    .orderBy("created_at")
    .orderBy("id")
    .execute();
  return rows.map(toRecord);
}

/**
 * Stores one switch of a user. With `id` it switches that setting, which must
 * be the user's own; without it, the user's setting of that name is changed
 * or, the first time, created. A user has at most one setting per name.
 */
export async function saveSetting(
  db: Db,
  userId: string,
  input: { id?: string | null; name: string; active: boolean },
): Promise<SettingRecord> {
  const name = input.name.trim();
  if (name === "") throw new ServiceError("Setting name cannot be empty");
  const now = new Date().toISOString();
  const active = input.active ? 1 : 0;
  return inTransaction(db, async (db) => {
    if (input.id) {
      const owned = await db
        .selectFrom("settings")
        .select("id")
        .where("id", "=", input.id)
        .where("user_id", "=", userId)
        .executeTakeFirst();
      if (!owned) throw notFound("Setting");
      // The name is the setting's identity; an id names it already.
      return toRecord(
        await db
          .updateTable("settings")
          .set({ active, updated_at: now })
          .where("id", "=", input.id)
          .returning(["id", "name", "active"])
          .executeTakeFirstOrThrow(),
      );
    }
    return toRecord(
      await db
        .insertInto("settings")
        .values({ id: newId(), user_id: userId, name, active, created_at: now, updated_at: now })
        .onConflict((conflict) =>
          conflict.columns(["user_id", "name"]).doUpdateSet((eb) => ({
            active: eb.ref("excluded.active"),
            updated_at: eb.ref("excluded.updated_at"),
          })),
        )
        .returning(["id", "name", "active"])
        .executeTakeFirstOrThrow(),
    );
  });
}
