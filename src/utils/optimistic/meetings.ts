import type { EventData, VideocallData } from "@/js/types/records";
import {
  isoOrNull,
  nowIso,
  pick,
  pickRef,
  pickRefs,
  ref,
  refs,
  type Cached,
  type Maybe,
  type Vars,
} from "./shared";
import { tempEventId, tempVideocallId } from "./tempIds";

type Id = string;
type Related = Id | { id: Id; [field: string]: unknown };

// Events

export type OptimisticEvent = EventData & {
  __typename: "Event";
  guests: string[];
  location?: unknown;
  project?: unknown;
  day?: unknown;
};

export interface SetEventVariables {
  id?: Maybe<Id>;
  title?: Maybe<string>;
  description?: Maybe<string>;
  startDate?: Maybe<string | Date>;
  endDate?: Maybe<string | Date>;
  type?: Maybe<string>;
  recurring?: Maybe<string>;
  /** Users invited, by id or as found in the cache. */
  invited?: Maybe<Related[]>;
  accepted?: Maybe<Related[]>;
  rejected?: Maybe<Related[]>;
  guests?: Maybe<string[]>;
  /** The meeting room of an online meeting. */
  meeting?: Maybe<Id>;
  team?: Maybe<Related>;
  /** The current user. */
  author?: Maybe<Related>;
}

/** Each field from the variables, else the cached event, else the defaults of a new one. */
function eventFields(id: Id, variables: Vars, cached: Cached, now: string): OptimisticEvent {
  return {
    __typename: "Event",
    id,
    title: pick(variables, cached, "title", ""),
    description: pick(variables, cached, "description", ""),
    type: pick(variables, cached, "type", ""),
    recurring: pick(variables, cached, "recurring", ""),
    startDate: isoOrNull(pick(variables, cached, "startDate", null)),
    endDate: isoOrNull(pick(variables, cached, "endDate", null)),
    guests: pick(variables, cached, "guests", []),
    usersInvited: pickRefs("User", variables, cached, "usersInvited", "invited"),
    usersAccepted: pickRefs("User", variables, cached, "usersAccepted", "accepted"),
    usersRejected: pickRefs("User", variables, cached, "usersRejected", "rejected"),
    author: pickRef("User", variables, cached, "author"),
    team: pickRef("Team", variables, cached, "team"),
    meet: pickRef("Meetingroom", variables, cached, "meet", "meeting"),
    createdAt: pick(variables, cached, "createdAt", now),
    updatedAt: now,
  };
}

export function setEvent(variables: SetEventVariables): { setEvent: OptimisticEvent } {
  const id = variables.id || tempEventId();
  return { setEvent: eventFields(id, variables as unknown as Vars, null, nowIso()) };
}

export interface EdiEventVariables extends SetEventVariables {
  id: Id;
  location?: unknown;
  project?: unknown;
  day?: unknown;
}

export function ediEvent(
  variables: EdiEventVariables,
  cached?: Cached,
): { ediEvent: OptimisticEvent } {
  const v = variables as unknown as Vars;
  return {
    ediEvent: {
      ...eventFields(variables.id, v, cached, nowIso()),
      location: pick(v, cached, "location", null),
      project: pick(v, cached, "project", null),
      day: pick(v, cached, "day", null),
    },
  };
}

// Calls

export type OptimisticVideocall = VideocallData & { __typename: "Videocall" };

interface CurrentUser {
  id?: Maybe<Id>;
}

const TEMP_MEETING: NonNullable<VideocallData["meeting"]> = {
  __typename: "Meeting",
  meetingId: "temp-meeting-id",
  externalMeetingId: "temp-external-meeting-id",
  mediaRegion: "us-east-1",
  mediaPlacement: {
    __typename: "MediaPlacement",
    audioHostUrl: "",
    screenDataUrl: "",
    screenSharingUrl: "",
    screenViewingUrl: "",
    signalingUrl: "",
    turnControlUrl: "",
  },
};

function tempAttendee(user: Maybe<CurrentUser>): NonNullable<VideocallData["attendee"]> {
  return {
    __typename: "Attendee",
    attendeeId: "temp-attendee-id",
    joinToken: "jdhl-pulk-uifuv",
    externalUserId: user?.id || "temp-user-id",
  };
}

export interface JoinVideocallVariables {
  privat?: Maybe<Related>;
  project?: Maybe<Related>;
  task?: Maybe<Related>;
  meetingroom?: Maybe<Related>;
  videocall?: Maybe<Id>;
  externalUserName?: Maybe<string>;
  name?: Maybe<string>;
}

/**
 * The call with the current user in it. Joining a call already cached keeps
 * the people who are in it.
 */
export function joinVideocall(
  variables: JoinVideocallVariables,
  user: Maybe<CurrentUser>,
  cached?: Cached,
): { joinVideocall: OptimisticVideocall } {
  const now = nowIso();
  const v = variables as Vars;
  const present = refs("User", cached?.users);
  const me = ref("User", user?.id ?? null);
  const users = me === null || present.some((u) => u.id === me.id) ? present : [...present, me];
  return {
    joinVideocall: {
      __typename: "Videocall",
      id: variables.videocall || tempVideocallId(),
      name: pick(v, cached, "name", ""),
      createdAt: pick(v, cached, "createdAt", now),
      updatedAt: now,
      finishedAt: null,
      meetingroom: pickRef("Meetingroom", v, cached, "meetingroom"),
      project: pickRef("Project", v, cached, "project"),
      task: pickRef("Task", v, cached, "task"),
      privat: pickRef("Privat", v, cached, "privat"),
      meeting: TEMP_MEETING,
      attendee: tempAttendee(user),
      users,
    },
  };
}

/** The cached call without the current user; a call left empty is over (the cache drops it). */
export function leaveVideocall(
  variables: { videocall?: Maybe<Id> },
  cached: Cached,
  user: Maybe<CurrentUser>,
): { leaveVideocall: OptimisticVideocall } {
  const none: Vars = {};
  const now = nowIso();
  const id = variables.videocall || (typeof cached?.id === "string" ? cached.id : "temp-videocall");
  return {
    leaveVideocall: {
      __typename: "Videocall",
      id,
      name: pick(none, cached, "name", ""),
      createdAt: pick(none, cached, "createdAt", now),
      updatedAt: now,
      finishedAt: pick(none, cached, "finishedAt", null),
      meetingroom: pickRef("Meetingroom", none, cached, "meetingroom"),
      project: pickRef("Project", none, cached, "project"),
      task: pickRef("Task", none, cached, "task"),
      privat: pickRef("Privat", none, cached, "privat"),
      meeting: (cached?.meeting as VideocallData["meeting"]) ?? TEMP_MEETING,
      attendee: (cached?.attendee as VideocallData["attendee"]) ?? tempAttendee(user),
      users: refs("User", cached?.users).filter((u) => u.id !== user?.id),
    },
  };
}
