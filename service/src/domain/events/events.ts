import { sql } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import { ServiceError } from "../../errors.js";
import { idForCreate, insertNew } from "../ids.js";
import { authorOf, refOf } from "../places/records.js";
import type { UserRecord } from "../records.js";
import type { EventRecord, EventStatus } from "./records.js";

/** How an event repeats; "" (stored as "No") means it does not. */
export const REPETITIONS = ["Daily", "Weekly", "Monthly", "Weekdays"] as const;
const NO_REPETITION = "No";

/** The stored repetition of a requested one; "" and "No" both mean none. */
export function storedRepetition(recurring: string): string {
  if (recurring === "" || recurring === NO_REPETITION) return NO_REPETITION;
  if (!(REPETITIONS as readonly string[]).includes(recurring)) {
    throw new ServiceError("Invalid repetition");
  }
  return recurring;
}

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

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

function checkGuests(guests: readonly (string | null)[]): string[] {
  const addresses = guests.filter((guest): guest is string => guest !== null).map((g) => g.trim());
  for (const address of addresses) {
    if (!EMAIL.test(address)) throw new ServiceError("Invalid guest e-mail address");
  }
  return [...new Set(addresses.map((address) => address.toLowerCase()))];
}

function checkDates(startDate: string, endDate: string): void {
  // Equal times are a valid (zero-length) event: that is what unreadable form times give.
  if (endDate < startDate) throw new ServiceError("An event cannot end before it starts");
}

function checkTitle(title: string): string {
  const trimmed = title.trim();
  if (trimmed === "") throw new ServiceError("Event title cannot be empty");
  return trimmed;
}

export interface EventFields {
  title: string;
  description: string;
  startDate: string;
  endDate: string;
  type: string;
  recurring: string;
  meetingroomId: string | null;
}

export interface NewEvent extends EventFields {
  id?: string | null;
  teamId: string;
  authorId: string;
  invited: string[];
  guests: readonly (string | null)[];
}

/** Creates an event; an author who chose no list for themselves takes part as accepted. */
export async function createEvent(db: Db, input: NewEvent): Promise<EventRecord> {
  const id = idForCreate(input.id);
  const title = checkTitle(input.title);
  checkDates(input.startDate, input.endDate);
  const recurring = storedRepetition(input.recurring);
  const guests = checkGuests(input.guests);
  const now = new Date().toISOString();
  await inTransaction(db, async (db) => {
    await insertNew(() =>
      db
        .insertInto("events")
        .values({
          id,
          team_id: input.teamId,
          title,
          description: input.description,
          start_date: input.startDate,
          end_date: input.endDate,
          type: input.type,
          recurring,
          meetingroom_id: input.meetingroomId,
          author_id: input.authorId,
          created_at: now,
          updated_at: now,
        })
        .execute(),
    );
    const statuses = new Map<string, EventStatus>(input.invited.map((user) => [user, "invited"]));
    if (!statuses.has(input.authorId)) statuses.set(input.authorId, "accepted");
    await writeStatuses(db, id, statuses);
    await writeGuests(db, id, guests);
  });
  return (await eventRecord(db, id))!;
}

async function writeStatuses(
  db: Db,
  eventId: string,
  statuses: Map<string, EventStatus>,
): Promise<void> {
  await db.deleteFrom("event_users").where("event_id", "=", eventId).execute();
  if (statuses.size === 0) return;
  await db
    .insertInto("event_users")
    .values(
      [...statuses].map(([userId, status]) => ({ event_id: eventId, user_id: userId, status })),
    )
    .execute();
}

async function writeGuests(db: Db, eventId: string, guests: string[]): Promise<void> {
  await db.deleteFrom("event_guests").where("event_id", "=", eventId).execute();
  if (guests.length === 0) return;
  await db
    .insertInto("event_guests")
    .values(guests.map((email) => ({ event_id: eventId, email })))
    .execute();
}

export async function currentStatuses(db: Db, eventId: string): Promise<Map<string, EventStatus>> {
  const rows = await db
    .selectFrom("event_users")
    .select(["user_id", "status"])
    .where("event_id", "=", eventId)
    .execute();
  return new Map(rows.map((row) => [row.user_id, row.status as EventStatus]));
}

export interface ListChanges {
  invited?: string[];
  accepted?: string[];
  rejected?: string[];
}

/**
 * The answers after an edit. A given list replaces that list: its members get
 * that status, and users who had it and are in no given list leave the event.
 * Users of lists not given keep their answer. Someone named in two lists gets
 * the answer that changes theirs (the notification list resends the other
 * list unchanged), else the first of accepted, rejected, invited.
 */
export function nextStatuses(
  current: ReadonlyMap<string, EventStatus>,
  lists: ListChanges,
): Map<string, EventStatus> {
  const given: [EventStatus, string[] | undefined][] = [
    ["accepted", lists.accepted],
    ["rejected", lists.rejected],
    ["invited", lists.invited],
  ];
  const next = new Map<string, EventStatus>();
  for (const [userId, status] of current) {
    const replaced = given.some(([kind, list]) => kind === status && list !== undefined);
    if (!replaced) next.set(userId, status);
  }
  const named = new Map<string, EventStatus[]>();
  for (const [status, list] of given) {
    for (const userId of list ?? []) named.set(userId, [...(named.get(userId) ?? []), status]);
  }
  for (const [userId, statuses] of named) {
    const change = statuses.find((status) => status !== current.get(userId));
    next.set(userId, change ?? statuses[0]);
  }
  return next;
}

export interface EventEdit {
  fields: Partial<EventFields>;
  statuses: Map<string, EventStatus> | null;
  guests: readonly (string | null)[] | null;
}

export async function editEvent(db: Db, eventId: string, edit: EventEdit): Promise<EventRecord> {
  const stored = (await eventRecord(db, eventId))!;
  const { fields } = edit;
  const title = fields.title === undefined ? stored.title : checkTitle(fields.title);
  const startDate = fields.startDate ?? stored.startDate;
  const endDate = fields.endDate ?? stored.endDate;
  checkDates(startDate, endDate);
  const recurring =
    fields.recurring === undefined
      ? storedRepetition(stored.recurring)
      : storedRepetition(fields.recurring);
  const guests = edit.guests === null ? null : checkGuests(edit.guests);
  const now = new Date().toISOString();
  await inTransaction(db, async (db) => {
    await db
      .updateTable("events")
      .set({
        title,
        description: fields.description === undefined ? stored.description : fields.description,
        start_date: startDate,
        end_date: endDate,
        type: fields.type === undefined ? stored.type : fields.type,
        recurring,
        meetingroom_id:
          fields.meetingroomId === undefined ? (stored.meet?.id ?? null) : fields.meetingroomId,
        updated_at: now,
      })
      .where("id", "=", eventId)
      .execute();
    if (edit.statuses) await writeStatuses(db, eventId, edit.statuses);
    if (guests) await writeGuests(db, eventId, guests);
  });
  return (await eventRecord(db, eventId))!;
}

/** The user's current team while they are still an active member of it. */
export async function activeCurrentTeam(db: Db, userId: string): Promise<string | null> {
  const row = await db
    .selectFrom("users as u")
    .innerJoin("team_members as tm", (join) =>
      join
        .onRef("tm.team_id", "=", "u.current_team_id")
        .onRef("tm.user_id", "=", "u.id")
        .on("tm.status", "=", "active"),
    )
    .select("tm.team_id")
    .where("u.id", "=", userId)
    .executeTakeFirst();
  return row?.team_id ?? null;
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

export async function deleteEvent(db: Db, eventId: string): Promise<{ id: string }> {
  await db.deleteFrom("events").where("id", "=", eventId).execute();
  return { id: eventId };
}
