import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import { Messages, ServiceError } from "../../errors.js";
import type { UserRecord } from "../records.js";
import { idForCreate, insertNew } from "../ids.js";
import type { TrackingTimeRecord } from "./records.js";

interface EntryRow {
  id: string;
  taskId: string;
  duration: number;
  description: string | null;
  startTime: string;
  createdAt: string;
  userId: string | null;
  firstname: string | null;
  lastname: string | null;
  profileImg: string | null;
}

function toEntry(row: EntryRow): TrackingTimeRecord {
  const user: UserRecord | null = row.userId
    ? {
        id: row.userId,
        firstname: row.firstname ?? "",
        lastname: row.lastname ?? "",
        profileImg: row.profileImg,
      }
    : null;
  return {
    id: row.id,
    duration: row.duration,
    description: row.description,
    startTime: row.startTime,
    createdAt: row.createdAt,
    user,
    task: { id: row.taskId },
  };
}

/** The time entries of tasks, by task, earliest start first. */
export async function entriesOf(
  db: Db,
  taskIds: readonly string[],
): Promise<Map<string, TrackingTimeRecord[]>> {
  const entries = new Map<string, TrackingTimeRecord[]>();
  if (taskIds.length === 0) return entries;
  const { rows } = await sql<EntryRow>`SELECT e.id, e.task_id AS "taskId", e.duration,
      e.description, e.start_time AS "startTime", e.created_at AS "createdAt",
      u.id AS "userId", u.firstname, u.lastname, u.profile_img AS "profileImg"
    FROM time_entries e LEFT JOIN users u ON u.id = e.user_id
    WHERE e.task_id IN (${sql.join(taskIds)})
    ORDER BY e.start_time, e.created_at, e.id`.execute(db);
  for (const row of rows) {
    const list = entries.get(row.taskId) ?? [];
    list.push(toEntry(row));
    entries.set(row.taskId, list);
  }
  return entries;
}

async function entry(db: Db, entryId: string): Promise<TrackingTimeRecord | null> {
  const { rows } = await sql<EntryRow>`SELECT e.id, e.task_id AS "taskId", e.duration,
      e.description, e.start_time AS "startTime", e.created_at AS "createdAt",
      u.id AS "userId", u.firstname, u.lastname, u.profile_img AS "profileImg"
    FROM time_entries e LEFT JOIN users u ON u.id = e.user_id
    WHERE e.id = ${entryId}`.execute(db);
  return rows[0] ? toEntry(rows[0]) : null;
}

/** The task an entry belongs to, if the entry exists. */
export async function taskOfEntry(db: Db, entryId: string): Promise<string | null> {
  const row = await db
    .selectFrom("time_entries")
    .select("task_id")
    .where("id", "=", entryId)
    .executeTakeFirst();
  return row?.task_id ?? null;
}

export interface NewTimeEntry {
  id: string;
  taskId: string;
  userId: string;
  /** Whole seconds. */
  duration: number;
  description?: string | null;
  startTime: string;
}

/** Records an entry under the client's id; an id already used is refused. */
export async function addTimeEntry(db: Db, fields: NewTimeEntry): Promise<TrackingTimeRecord> {
  if (!Number.isInteger(fields.duration) || fields.duration <= 0) {
    throw new ServiceError(Messages.timeEntryDuration);
  }
  const id = idForCreate(fields.id);
  await insertNew(() =>
    db
      .insertInto("time_entries")
      .values({
        id,
        task_id: fields.taskId,
        user_id: fields.userId,
        duration: fields.duration,
        description: fields.description ?? null,
        start_time: fields.startTime,
        created_at: new Date().toISOString(),
      })
      .execute(),
  );
  const added = await entry(db, id);
  if (!added) throw new ServiceError(Messages.internal);
  return added;
}

/** Removes an entry; answers it as it was. */
export async function removeTimeEntry(db: Db, entryId: string): Promise<TrackingTimeRecord | null> {
  const removed = await entry(db, entryId);
  await db.deleteFrom("time_entries").where("id", "=", entryId).execute();
  return removed;
}
