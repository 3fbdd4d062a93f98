import type { Db } from "../../db/open.js";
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

export function listSettings(db: Db, userId: string): SettingRecord[] {
  const rows = db
    .prepare("SELECT id, name, active FROM settings WHERE user_id = ? ORDER BY created_at, id")
    .all(userId) as SettingRow[];
  return rows.map(toRecord);
}

/**
 * Stores one switch of a user. With `id` it switches that setting, which must
 * be the user's own; without it, the user's setting of that name is changed
 * or, the first time, created. A user has at most one setting per name.
 */
export function saveSetting(
  db: Db,
  userId: string,
  input: { id?: string | null; name: string; active: boolean },
): SettingRecord {
  const name = input.name.trim();
  if (name === "") throw new ServiceError("Setting name cannot be empty");
  const now = new Date().toISOString();
  return db.transaction(() => {
    if (input.id) {
      const owned = db
        .prepare("SELECT id FROM settings WHERE id = ? AND user_id = ?")
        .get(input.id, userId);
      if (!owned) throw notFound("Setting");
      // The name is the setting's identity; an id names it already.
      db.prepare("UPDATE settings SET active = ?, updated_at = ? WHERE id = ?").run(
        input.active ? 1 : 0,
        now,
        input.id,
      );
      return toRecord(
        db
          .prepare("SELECT id, name, active FROM settings WHERE id = ?")
          .get(input.id) as SettingRow,
      );
    }
    db.prepare(
      `INSERT INTO settings (id, user_id, name, active, created_at, updated_at)
       VALUES (?, ?, ?, ?, ?, ?)
       ON CONFLICT (user_id, name) DO UPDATE SET active = excluded.active,
         updated_at = excluded.updated_at`,
    ).run(newId(), userId, name, input.active ? 1 : 0, now, now);
    return toRecord(
      db
        .prepare("SELECT id, name, active FROM settings WHERE user_id = ? AND name = ?")
        .get(userId, name) as SettingRow,
    );
  })();
}
