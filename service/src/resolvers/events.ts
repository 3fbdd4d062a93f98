import type { Access } from "../auth/access.js";
import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import type { Db } from "../db/open.js";
import {
  activeCurrentTeam,
  createEvent,
  currentStatuses,
  deleteEvent,
  editEvent,
  eventAudience,
  eventOfRoom,
  eventRecord,
  eventsOfMember,
  nextStatuses,
  visibleEvent,
  type EventFields,
} from "../domain/events/events.js";
import { pageOf } from "../domain/places/paging.js";
import { isActiveMember } from "../domain/teams/teams.js";
import { ServiceError, notFound } from "../errors.js";
import type { ServicePubSub } from "../realtime/pubsub.js";
import type { RootResolvers } from "./types.js";

/**
 * Ids the client lists, each an active member of the team, or already in the
 * event (someone who has since left the team stays in its lists).
 */
function teamUsers(
  db: Db,
  teamId: string,
  ids: readonly (string | null)[] | null | undefined,
  present: ReadonlyMap<string, unknown> = new Map(),
) {
  const users = [...new Set((ids ?? []).filter((id): id is string => id !== null))];
  for (const userId of users) {
    if (!present.has(userId) && !isActiveMember(db, teamId, userId)) throw notFound("User");
  }
  return users;
}

function roomOf(access: Access, meeting: string | null | undefined): string | null | undefined {
  if (meeting === undefined) return undefined;
  return meeting === null ? null : access.meetingroom(meeting);
}

/** To everyone the event concerns: its author and participants. */
function publishEvent(db: Db, events: ServicePubSub, eventId: string) {
  for (const userId of eventAudience(db, eventId)) events.publish("event", userId, { eventId });
}

function setEvent(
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
  const { viewer, teamId } = access.team();
  const event = createEvent(db, {
    id: args.id,
    teamId,
    authorId: viewer.userId,
    title: args.title,
    description: args.description,
    startDate: args.startDate,
    endDate: args.endDate,
    type: args.type,
    recurring: args.recurring,
    meetingroomId: roomOf(access, args.meeting) ?? null,
    invited: teamUsers(db, teamId, args.invited),
    guests: args.guests ?? [],
  });
  publishEvent(db, events, event.id);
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
const listOf = (
  db: Db,
  teamId: string,
  ids: EdiEventArgs["invited"],
  present: ReadonlyMap<string, unknown>,
) => (ids === undefined || ids === null ? undefined : teamUsers(db, teamId, ids, present));

function ediEvent(_: unknown, args: EdiEventArgs, { db, access, events }: ServiceContext) {
  const { viewer, teamId } = access.team();
  const ref = access.event(args.id);
  const current = currentStatuses(db, ref.id);
  const wanted = nextStatuses(current, {
    invited: listOf(db, teamId, args.invited, current),
    accepted: listOf(db, teamId, args.accepted, current),
    rejected: listOf(db, teamId, args.rejected, current),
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
  const event = editEvent(db, ref.id, {
    fields: editor
      ? {
          title: args.title ?? undefined,
          description: args.description ?? undefined,
          startDate: args.startDate ?? undefined,
          endDate: args.endDate ?? undefined,
          type: args.type ?? undefined,
          recurring: args.recurring ?? undefined,
          meetingroomId: roomOf(access, args.meeting),
        }
      : {},
    statuses,
    guests: editor ? (args.guests ?? null) : null,
  });
  publishEvent(db, events, event.id);
  return event;
}

function getEvents(
  _: unknown,
  args: {
    limit?: number | null;
    offset?: number | null;
    startDate?: string | null;
    endDate?: string | null;
  },
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = access.team();
  return eventsOfMember(
    db,
    viewer.userId,
    teamId,
    { startDate: args.startDate ?? null, endDate: args.endDate ?? null },
    pageOf(args.limit, args.offset),
  );
}

function getEvent(
  _: unknown,
  args: { id?: string | null; meet?: string | null },
  { db, access }: ServiceContext,
) {
  if (args.id) return eventRecord(db, access.event(args.id).id);
  if (!args.meet) return null;
  const { viewer, teamId } = access.team();
  return eventOfRoom(db, access.meetingroom(args.meet), viewer.userId, teamId);
}

/** Only the author deletes; anyone else leaves the event with ediEvent. */
function delEvent(_: unknown, args: { id: string }, { db, access }: ServiceContext) {
  const { viewer } = access.team();
  const event = access.event(args.id);
  if (event.authorId !== viewer.userId) {
    throw new ServiceError("Only the author can delete this event", "FORBIDDEN");
  }
  return deleteEvent(db, event.id);
}

const subEvent = {
  subscribe(_: unknown, _args: Record<string, never>, { db, access, events }: ServiceContext) {
    const viewer = access.viewer();
    // Checked per event: the session is alive and the event belongs to the
    // team the subscriber works in now and concerns them.
    return events.subscribe("event", viewer.userId, (event) => {
      if (!sessionAlive(db, viewer.sessionId)) return false;
      const teamId = activeCurrentTeam(db, viewer.userId);
      return teamId !== null && visibleEvent(db, event.eventId, viewer.userId, teamId) !== null;
    });
  },
  resolve(
    event: { eventId: string },
    _args: Record<string, never>,
    { db, access }: ServiceContext,
  ) {
    const { userId } = access.viewer();
    const teamId = activeCurrentTeam(db, userId);
    return teamId && visibleEvent(db, event.eventId, userId, teamId)
      ? eventRecord(db, event.eventId)
      : null;
  },
};

export const eventResolvers: RootResolvers = {
  Query: { getEvents, getEvent },
  Mutation: { setEvent, ediEvent, delEvent },
  Subscription: { subEvent },
};
