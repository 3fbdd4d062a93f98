import type { Db } from "../../db/open.js";
import { ServiceError } from "../../errors.js";
import { idForCreate, insertNew } from "../ids.js";
import { AUTHOR_COLUMNS, authorOf, refOf, type AuthorColumns } from "../places/records.js";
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

interface EventRow extends AuthorColumns {
  id: string;
  teamId: string;
  title: string;
  description: string | null;
  startDate: string;
  endDate: string;
  type: string | null;
  recurring: string;
  location: string | null;
  meetingroomId: string | null;
  projectId: string | null;
  createdAt: string;
  updatedAt: string;
}

const EVENT_SELECT = `SELECT e.id, e.team_id AS teamId, e.title, e.description,
  e.start_date AS startDate, e.end_date AS endDate, e.type, e.recurring, e.location,
  e.meetingroom_id AS meetingroomId, e.project_id AS projectId, e.created_at AS createdAt,
  e.updated_at AS updatedAt, ${AUTHOR_COLUMNS}
  FROM events e LEFT JOIN users a ON a.id = e.author_id`;

function participants(db: Db, eventId: string, status: EventStatus): UserRecord[] {
  const rows = db
    .prepare(
      `SELECT u.id, u.firstname, u.lastname, u.profile_img AS profileImg, u.email
       FROM event_users eu JOIN users u ON u.id = eu.user_id
       WHERE eu.event_id = ? AND eu.status = ? ORDER BY u.firstname, u.lastname, u.id`,
    )
    .all(eventId, status) as UserRecord[];
  return rows;
}

export function eventRecord(db: Db, eventId: string): EventRecord | null {
  const row = db.prepare(`${EVENT_SELECT} WHERE e.id = ?`).get(eventId) as EventRow | undefined;
  if (!row) return null;
  const guests = db
    .prepare("SELECT email FROM event_guests WHERE event_id = ? ORDER BY email")
    .pluck()
    .all(eventId) as string[];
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
    usersInvited: participants(db, eventId, "invited"),
    usersAccepted: participants(db, eventId, "accepted"),
    usersRejected: participants(db, eventId, "rejected"),
    guests,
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
export function visibleEvent(
  db: Db,
  eventId: string,
  userId: string,
  teamId: string,
): EventRef | null {
  const row = db
    .prepare(
      `SELECT e.id, e.team_id AS teamId, e.author_id AS authorId, eu.status
       FROM events e LEFT JOIN event_users eu ON eu.event_id = e.id AND eu.user_id = ?
       WHERE e.id = ? AND e.team_id = ?`,
    )
    .get(userId, eventId, teamId) as EventRef | undefined;
  if (!row) return null;
  return row.authorId === userId || row.status !== null ? row : null;
}

/** Everyone an event concerns: its author and its participants. */
export function eventAudience(db: Db, eventId: string): string[] {
  return db
    .prepare(
      `SELECT author_id FROM events WHERE id = ? AND author_id IS NOT NULL
       UNION SELECT user_id FROM event_users WHERE event_id = ?`,
    )
    .pluck()
    .all(eventId, eventId) as string[];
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
export function createEvent(db: Db, input: NewEvent): EventRecord {
  const id = idForCreate(input.id);
  const title = checkTitle(input.title);
  checkDates(input.startDate, input.endDate);
  const recurring = storedRepetition(input.recurring);
  const guests = checkGuests(input.guests);
  const now = new Date().toISOString();
  db.transaction(() => {
    insertNew(() =>
      db
        .prepare(
          `INSERT INTO events (id, team_id, title, description, start_date, end_date, type,
             recurring, meetingroom_id, author_id, created_at, updated_at)
           VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`,
        )
        .run(
          id,
          input.teamId,
          title,
          input.description,
          input.startDate,
          input.endDate,
          input.type,
          recurring,
          input.meetingroomId,
          input.authorId,
          now,
          now,
        ),
    );
    const statuses = new Map<string, EventStatus>(input.invited.map((user) => [user, "invited"]));
    if (!statuses.has(input.authorId)) statuses.set(input.authorId, "accepted");
    writeStatuses(db, id, statuses);
    writeGuests(db, id, guests);
  })();
  return eventRecord(db, id)!;
}

function writeStatuses(db: Db, eventId: string, statuses: Map<string, EventStatus>): void {
  db.prepare("DELETE FROM event_users WHERE event_id = ?").run(eventId);
  const insert = db.prepare("INSERT INTO event_users (event_id, user_id, status) VALUES (?, ?, ?)");
  for (const [userId, status] of statuses) insert.run(eventId, userId, status);
}

function writeGuests(db: Db, eventId: string, guests: string[]): void {
  db.prepare("DELETE FROM event_guests WHERE event_id = ?").run(eventId);
  const insert = db.prepare("INSERT INTO event_guests (event_id, email) VALUES (?, ?)");
  for (const email of guests) insert.run(eventId, email);
}

export function currentStatuses(db: Db, eventId: string): Map<string, EventStatus> {
  const rows = db
    .prepare("SELECT user_id AS userId, status FROM event_users WHERE event_id = ?")
    .all(eventId) as { userId: string; status: EventStatus }[];
  return new Map(rows.map((row) => [row.userId, row.status]));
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

export function editEvent(db: Db, eventId: string, edit: EventEdit): EventRecord {
  const stored = eventRecord(db, eventId)!;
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
  db.transaction(() => {
    db.prepare(
      `UPDATE events SET title = ?, description = ?, start_date = ?, end_date = ?, type = ?,
         recurring = ?, meetingroom_id = ?, updated_at = ? WHERE id = ?`,
    ).run(
      title,
      fields.description === undefined ? stored.description : fields.description,
      startDate,
      endDate,
      fields.type === undefined ? stored.type : fields.type,
      recurring,
      fields.meetingroomId === undefined ? (stored.meet?.id ?? null) : fields.meetingroomId,
      now,
      eventId,
    );
    if (edit.statuses) writeStatuses(db, eventId, edit.statuses);
    if (guests) writeGuests(db, eventId, guests);
  })();
  return eventRecord(db, eventId)!;
}

/** The user's current team while they are still an active member of it. */
export function activeCurrentTeam(db: Db, userId: string): string | null {
  const teamId = db
    .prepare(
      `SELECT tm.team_id FROM users u JOIN team_members tm
         ON tm.team_id = u.current_team_id AND tm.user_id = u.id AND tm.status = 'active'
       WHERE u.id = ?`,
    )
    .pluck()
    .get(userId) as string | undefined;
  return teamId ?? null;
}

const VISIBLE_TO = `e.team_id = @team
  AND (e.author_id = @user
    OR EXISTS (SELECT 1 FROM event_users eu WHERE eu.event_id = e.id AND eu.user_id = @user))`;

/**
 * The events of a team the user wrote or takes part in, by start. With a
 * range: those overlapping it, and repeating ones that started before its end.
 */
export function eventsOfMember(
  db: Db,
  userId: string,
  teamId: string,
  range: { startDate: string | null; endDate: string | null },
  page: { limit: number; offset: number },
): EventRecord[] {
  const ids = db
    .prepare(
      `SELECT e.id FROM events e WHERE ${VISIBLE_TO}
         AND (@end IS NULL OR e.start_date <= @end)
         AND (@start IS NULL OR e.end_date >= @start OR e.recurring <> 'No')
       ORDER BY e.start_date, e.id LIMIT @limit OFFSET @offset`,
    )
    .pluck()
    .all({
      user: userId,
      team: teamId,
      start: range.startDate,
      end: range.endDate,
      ...page,
    }) as string[];
  return ids.map((id) => eventRecord(db, id)!);
}

/** The latest-starting event of a meeting room that the user wrote or takes part in. */
export function eventOfRoom(
  db: Db,
  roomId: string,
  userId: string,
  teamId: string,
): EventRecord | null {
  const id = db
    .prepare(
      `SELECT e.id FROM events e WHERE e.meetingroom_id = @room AND ${VISIBLE_TO}
       ORDER BY e.start_date DESC, e.id LIMIT 1`,
    )
    .pluck()
    .get({ room: roomId, user: userId, team: teamId }) as string | undefined;
  return id ? eventRecord(db, id) : null;
}

export function deleteEvent(db: Db, eventId: string): { id: string } {
  db.prepare("DELETE FROM events WHERE id = ?").run(eventId);
  return { id: eventId };
}
