import type { Access } from "../auth/access.js";
import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import type { Db } from "../db/database.js";
import {
  createEvent,
  currentStatuses,
  deleteEvent,
  editEvent,
  nextStatuses,
  type EventFields,
} from "../domain/events/event-writes.js";
import {
  eventAudience,
  eventOfRoom,
  eventRecord,
  eventsOfMember,
  visibleEvent,
} from "../domain/events/events.js";
import { pageOf } from "../domain/paging.js";
import { isActiveMember } from "../domain/teams/teams.js";
import { currentTeamOf } from "../domain/users/current-team.js";
import { ServiceError, notFound } from "../errors.js";
import type { ServicePubSub } from "../realtime/pubsub.js";
import type { RootResolvers } from "./types.js";

/**
 * Ids the client lists, each an active member of the team, or already in the
 * event (someone who has since left the team stays in its lists).
 */
async function teamUsers(
  db: Db,
  teamId: string,
  ids: readonly (string | null)[] | null | undefined,
  present: ReadonlyMap<string, unknown> = new Map(),
): Promise<string[]> {
  const users = [...new Set((ids ?? []).filter((id): id is string => id !== null))];
  for (const userId of users) {
    if (!present.has(userId) && !(await isActiveMember(db, teamId, userId))) {
      throw notFound("User");
    }
  }
  return users;
}

async function roomOf(
  access: Access,
  meeting: string | null | undefined,
): Promise<string | null | undefined> {
  if (meeting === undefined) return undefined;
  return meeting === null ? null : access.meetingroom(meeting);
}

/** To everyone the event concerns: its author and participants. */
async function publishEvent(db: Db, events: ServicePubSub, eventId: string) {
  events.publish("event", await eventAudience(db, eventId), { eventId });
}

async function setEvent(
  _: unknown,
  args: {
    id?: string | null;
    title: string;
    description: string;
    startDate: string;
    endDate: string;
    type: string;
    recurring: string;
    invited?: (string | null)[] | null;
    guests?: (string | null)[] | null;
    meeting?: string | null;
  },
  { db, access, events }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  const event = await createEvent(db, {
    id: args.id,
    teamId,
    authorId: viewer.userId,
    title: args.title,
    description: args.description,
    startDate: args.startDate,
    endDate: args.endDate,
    type: args.type,
    recurring: args.recurring,
    meetingroomId: (await roomOf(access, args.meeting)) ?? null,
    invited: await teamUsers(db, teamId, args.invited),
    guests: args.guests ?? [],
  });
  await publishEvent(db, events, event.id);
  return event;
}

interface EdiEventArgs extends Partial<Omit<EventFields, "meetingroomId">> {
  id: string;
  invited?: (string | null)[] | null;
  accepted?: (string | null)[] | null;
  rejected?: (string | null)[] | null;
  guests?: (string | null)[] | null;
  meeting?: string | null;
}

/** A list the edit gives (null counts as not given). */
const listOf = async (
  db: Db,
  teamId: string,
  ids: EdiEventArgs["invited"],
  present: ReadonlyMap<string, unknown>,
) => (ids === undefined || ids === null ? undefined : teamUsers(db, teamId, ids, present));

async function ediEvent(_: unknown, args: EdiEventArgs, { db, access, events }: ServiceContext) {
  const { viewer, teamId } = await access.team();
  const ref = await access.event(args.id);
  const current = await currentStatuses(db, ref.id);
  const wanted = nextStatuses(current, {
    invited: await listOf(db, teamId, args.invited, current),
    accepted: await listOf(db, teamId, args.accepted, current),
    rejected: await listOf(db, teamId, args.rejected, current),
  });
  // The author and accepted participants edit the event; anyone else only
  // answers for themselves (accepts, rejects or leaves).
  const editor = ref.authorId === viewer.userId || ref.status === "accepted";
  let statuses = wanted;
  if (!editor) {
    statuses = new Map(current);
    const own = wanted.get(viewer.userId);
    if (own) statuses.set(viewer.userId, own);
    else statuses.delete(viewer.userId);
  }
  const event = await editEvent(db, ref.id, {
    fields: editor
      ? {
          title: args.title ?? undefined,
          description: args.description ?? undefined,
          startDate: args.startDate ?? undefined,
          endDate: args.endDate ?? undefined,
          type: args.type ?? undefined,
          recurring: args.recurring ?? undefined,
          meetingroomId: await roomOf(access, args.meeting),
        }
      : {},
    statuses,
    guests: editor ? (args.guests ?? null) : null,
  });
  await publishEvent(db, events, event.id);
  return event;
}

async function getEvents(
  _: unknown,
  args: {
    limit?: number | null;
    offset?: number | null;
    startDate?: string | null;
    endDate?: string | null;
  },
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  return eventsOfMember(
    db,
    viewer.userId,
    teamId,
    { startDate: args.startDate ?? null, endDate: args.endDate ?? null },
    pageOf(args.limit, args.offset),
  );
}

async function getEvent(
  _: unknown,
  args: { id?: string | null; meet?: string | null },
  { db, access }: ServiceContext,
) {
  if (args.id) return eventRecord(db, (await access.event(args.id)).id);
  if (!args.meet) return null;
  const { viewer, teamId } = await access.team();
  return eventOfRoom(db, await access.meetingroom(args.meet), viewer.userId, teamId);
}

/** Only the author deletes; anyone else leaves the event with ediEvent. */
async function delEvent(_: unknown, args: { id: string }, { db, access }: ServiceContext) {
  const { viewer } = await access.team();
  const event = await access.event(args.id);
  if (event.authorId !== viewer.userId) {
    throw new ServiceError("Only the author can delete this event", "FORBIDDEN");
  }
  return deleteEvent(db, event.id);
}

const subEvent = {
  async subscribe(
    _: unknown,
    _args: Record<string, never>,
    { db, access, events }: ServiceContext,
  ) {
    const viewer = await access.viewer();
    // Checked per event: the session is alive and the event belongs to the
    // team the subscriber works in now and concerns them.
    return events.subscribe("event", viewer.userId, async (event) => {
      if (!(await sessionAlive(db, viewer.sessionId))) return false;
      const teamId = await currentTeamOf(db, viewer.userId);
      return (
        teamId !== null && (await visibleEvent(db, event.eventId, viewer.userId, teamId)) !== null
      );
    });
  },
  async resolve(
    event: { eventId: string },
    _args: Record<string, never>,
    { db, access }: ServiceContext,
  ) {
    const { userId } = await access.viewer();
    const teamId = await currentTeamOf(db, userId);
    return teamId && (await visibleEvent(db, event.eventId, userId, teamId))
      ? eventRecord(db, event.eventId)
      : null;
  },
};

export const eventResolvers: RootResolvers = {
  Query: { getEvents, getEvent },
  Mutation: { setEvent, ediEvent, delEvent },
  Subscription: { subEvent },
};
