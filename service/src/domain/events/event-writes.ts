import { inTransaction, type Db } from "../../db/database.js";
import { ServiceError } from "../../errors.js";
import { isEmail } from "../accounts/email.js";
import { idForCreate, insertNew } from "../ids.js";
import { eventRecord } from "./events.js";
import { NO_REPETITION, type EventRecord, type EventStatus } from "./records.js";

/** How an event repeats; "" (stored as "No") means it does not. */
export const REPETITIONS = ["Daily", "Weekly", "Monthly", "Weekdays"] as const;

/** The stored repetition of a requested one; "" and "No" both mean none. */
export function storedRepetition(recurring: string): string {
  if (recurring === "" || recurring === NO_REPETITION) return NO_REPETITION;
  if (!(REPETITIONS as readonly string[]).includes(recurring)) {
    throw new ServiceError("Invalid repetition");
  }
  return recurring;
}

function checkGuests(guests: readonly (string | null)[]): string[] {
  const addresses = guests.filter((guest): guest is string => guest !== null).map((g) => g.trim());
  for (const address of addresses) {
    if (!isEmail(address)) throw new ServiceError("Invalid guest e-mail address");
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

export async function deleteEvent(db: Db, eventId: string): Promise<{ id: string }> {
  await db.deleteFrom("events").where("id", "=", eventId).execute();
  return { id: eventId };
}
