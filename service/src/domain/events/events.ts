import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import { authorOf, refOf, type UserRecord } from "../records.js";
import { NO_REPETITION, type EventRecord, type EventStatus } from "./records.js";

async function participants(db: Db, eventId: string, status: EventStatus): Promise<UserRecord[]> {
  return db
    .selectFrom("event_users as eu")
    .innerJoin("users as u", "u.id", "eu.user_id")
    .select(["u.id", "u.firstname", "u.lastname", "u.profile_img as profileImg", "u.email"])
    .where("eu.event_id", "=", eventId)
    .where("eu.status", "=", status)
    .orderBy("u.firstname")
    .orderBy("u.lastname")
    .orderBy("u.id")
    .execute();
}

export async function eventRecord(db: Db, eventId: string): Promise<EventRecord | null> {
  const row = await db
    .selectFrom("events as e")
    .leftJoin("users as a", "a.id", "e.author_id")
    .select([
      "e.id",
      "e.team_id as teamId",
      "e.title",
      "e.description",
      "e.start_date as startDate",
      "e.end_date as endDate",
      "e.type",
      "e.recurring",
      "e.location",
      "e.meetingroom_id as meetingroomId",
      "e.project_id as projectId",
      "e.created_at as createdAt",
      "e.updated_at as updatedAt",
      "a.id as authorId",
      "a.firstname as authorFirstname",
      "a.lastname as authorLastname",
      "a.profile_img as authorProfileImg",
    ])
    .where("e.id", "=", eventId)
    .executeTakeFirst();
  if (!row) return null;
  const guests = await db
    .selectFrom("event_guests")
    .select("email")
    .where("event_id", "=", eventId)
    .orderBy("email")
    .execute();
  return {
    id: row.id,
    title: row.title,
    description: row.description,
    startDate: row.startDate,
    endDate: row.endDate,
    type: row.type,
    recurring: row.recurring === NO_REPETITION ? "" : row.recurring,
    meet: refOf(row.meetingroomId),
    team: { id: row.teamId },
    author: authorOf(row),
    usersInvited: await participants(db, eventId, "invited"),
    usersAccepted: await participants(db, eventId, "accepted"),
    usersRejected: await participants(db, eventId, "rejected"),
    guests: guests.map((guest) => guest.email),
    location: row.location,
    project: refOf(row.projectId),
    createdAt: row.createdAt,
    updatedAt: row.updatedAt,
  };
}

export interface EventRef {
  id: string;
  teamId: string;
  authorId: string | null;
  /** The asking user's answer, or null when they are only the author or not in it. */
  status: EventStatus | null;
}

/** The event if the user wrote it or takes part in it, in the given team. */
export async function visibleEvent(
  db: Db,
  eventId: string,
  userId: string,
  teamId: string,
): Promise<EventRef | null> {
  const row = await db
    .selectFrom("events as e")
    .leftJoin("event_users as eu", (join) =>
      join.onRef("eu.event_id", "=", "e.id").on("eu.user_id", "=", userId),
    )
    .select(["e.id", "e.team_id as teamId", "e.author_id as authorId", "eu.status"])
    .where("e.id", "=", eventId)
    .where("e.team_id", "=", teamId)
    .executeTakeFirst();
  if (!row) return null;
  const ref = { ...row, status: row.status as EventStatus | null };
  return ref.authorId === userId || ref.status !== null ? ref : null;
}

/** Everyone an event concerns: its author and its participants. */
export async function eventAudience(db: Db, eventId: string): Promise<string[]> {
  const { rows } = await sql<{ userId: string }>`
    SELECT author_id AS "userId" FROM events WHERE id = ${eventId} AND author_id IS NOT NULL
    UNION SELECT user_id FROM event_users WHERE event_id = ${eventId}`.execute(db);
  return rows.map((row) => row.userId);
}

const visibleTo = (userId: string, teamId: string) => sql`e.team_id = ${teamId}
  AND (e.author_id = ${userId}
    OR EXISTS (SELECT 1 FROM event_users eu WHERE eu.event_id = e.id AND eu.user_id = ${userId}))`;

/**
 * The events of a team the user wrote or takes part in, by start. With a
 * range: those overlapping it, and repeating ones that started before its end.
 */
export async function eventsOfMember(
  db: Db,
  userId: string,
  teamId: string,
  range: { startDate: string | null; endDate: string | null },
  page: { limit: number; offset: number },
): Promise<EventRecord[]> {
  const { startDate: start, endDate: end } = range;
  const { rows } = await sql<{ id: string }>`
    SELECT e.id FROM events e WHERE ${visibleTo(userId, teamId)}
      AND (CAST(${end} AS TEXT) IS NULL OR e.start_date <= ${end})
      AND (CAST(${start} AS TEXT) IS NULL OR e.end_date >= ${start} OR e.recurring <> 'No')
    ORDER BY e.start_date, e.id LIMIT ${page.limit} OFFSET ${page.offset}`.execute(db);
  const events: EventRecord[] = [];
  for (const { id } of rows) events.push((await eventRecord(db, id))!);
  return events;
}

/** The latest-starting event of a meeting room that the user wrote or takes part in. */
export async function eventOfRoom(
  db: Db,
  roomId: string,
  userId: string,
  teamId: string,
): Promise<EventRecord | null> {
  const { rows } = await sql<{ id: string }>`
    SELECT e.id FROM events e WHERE e.meetingroom_id = ${roomId} AND ${visibleTo(userId, teamId)}
    ORDER BY e.start_date DESC, e.id LIMIT 1`.execute(db);
  return rows.length > 0 ? eventRecord(db, rows[0].id) : null;
}
