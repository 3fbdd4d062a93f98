import type { TaskData } from "@/js/types/records";
import { DEFAULT_DOC_DESCRIPTION, DEFAULT_TASK_COLOR, taskLetter } from "@/js/utils/records";
import {
  EPOCH,
  given,
  isoOrNull,
  nowIso,
  pick,
  pickRef,
  pickRefs,
  ref,
  refs,
  text,
  type Cached,
  type Maybe,
  type Ref,
  type Vars,
} from "./shared";
import { tempTaskId } from "./tempIds";

type Id = string;
/** A related record as the calling hook passes it: an id, or the record it found in the cache. */
type Related = Id | { id: Id; [field: string]: unknown };

export interface LengthValues {
  minutes?: Maybe<number>;
  hours?: Maybe<number>;
  days?: Maybe<number>;
  weeks?: Maybe<number>;
}

export interface SetTaskVariables {
  id?: Maybe<Id>;
  name: string;
  stateProject?: Maybe<Related>;
  project?: Maybe<Related>;
  color?: Maybe<string>;
  sprint?: Maybe<Related>;
  users?: Maybe<Related[]>;
  followers?: Maybe<Related[]>;
  cover?: Maybe<string>;
  length?: Maybe<LengthValues>;
  deadline?: Maybe<string | Date>;
  priority?: Maybe<number>;
  tags?: Maybe<Related[]>;
  files?: Maybe<Related[]>;
  parentTask?: Maybe<Related>;
  positionSection?: Maybe<number>;
  positionAsignee?: Maybe<number>;
  positionDuedate?: Maybe<number>;
  userPosition?: Maybe<number>;
  recurrentFrequency?: Maybe<string>;
  recurrentAmount?: Maybe<number>;
  idCode?: Maybe<string>;
  route?: Maybe<string>;
  description?: Maybe<string>;
  state?: Maybe<string>;
  completedAt?: Maybe<string>;
  trackingTimes?: Maybe<TaskData["trackingTimes"]>;
  totalTrackedTime?: Maybe<number>;
  githubLinks?: Maybe<TaskData["githubLinks"]>;
}

export interface EdiTaskVariables extends Partial<Omit<SetTaskVariables, "id">> {
  id: Id;
  /** The space the task moves to. */
  newproject?: Maybe<Related>;
}

/** The cached task as the find helpers return it. */
export type CachedTask = Record<string, unknown>;

export type OptimisticTask = TaskData & {
  __typename: "Task";
  messages?: Ref<"Message">[];
};

const UNITS = ["minutes", "hours", "days", "weeks"] as const;

function length(...layers: Array<Maybe<LengthValues>>): NonNullable<TaskData["length"]> {
  const merged: Record<(typeof UNITS)[number], number> = {
    minutes: 0,
    hours: 0,
    days: 0,
    weeks: 0,
  };
  for (const unit of UNITS) {
    for (const layer of layers) {
      const value = layer?.[unit];
      if (typeof value === "number") {
        merged[unit] = value;
        break;
      }
    }
  }
  return { __typename: "Length", ...merged };
}

/** Time entries keep their values (they belong to the task); their user is a reference. */
function trackingTimes(entries: unknown): NonNullable<TaskData["trackingTimes"]> {
  if (!Array.isArray(entries)) return [];
  return entries.flatMap((entry: Record<string, unknown>) => {
    if (entry === null || typeof entry !== "object" || typeof entry.id !== "string") return [];
    return [
      {
        __typename: "TrackingTime" as const,
        id: entry.id,
        duration: (entry.duration as number | null | undefined) ?? 0,
        startTime: (entry.startTime as string | null | undefined) ?? null,
        description: (entry.description as string | null | undefined) ?? null,
        createdAt: (entry.createdAt as string | null | undefined) ?? null,
        user: ref("User", entry.user),
      },
    ];
  });
}

function githubLinks(links: unknown): NonNullable<TaskData["githubLinks"]> {
  return Array.isArray(links) ? (links as NonNullable<TaskData["githubLinks"]>) : [];
}

/**
 * Every field of a task from the variables, else from the cached copy, else
 * the defaults of a new task. Relations are references only, so a prediction
 * never blanks the records it points to.
 */
function taskFields(variables: Vars, cached: Cached, now: string): OptimisticTask {
  const v = variables;
  const name = text(pick(v, cached, "name", ""));
  return {
    __typename: "Task",
    id: text(v.id),
    idCode: pick(v, cached, "idCode", ""),
    name,
    letter: given(v, "name") ? taskLetter(name) : pick(v, cached, "letter", taskLetter(name)),
    hasYjsState: true,
    route: pick(v, cached, "route", ""),
    color: pick(v, cached, "color", DEFAULT_TASK_COLOR),
    positionSection: pick(v, cached, "positionSection", 0),
    positionDuedate: pick(v, cached, "positionDuedate", 0),
    positionAsignee: pick(v, cached, "positionAsignee", 0),
    userPosition: pick(v, cached, "userPosition", 0),
    updated: now,
    unread: 0,
    updatedAt: now,
    cover: pick(v, cached, "cover", null),
    description: pick(v, cached, "description", DEFAULT_DOC_DESCRIPTION),
    lastMessage: now,
    length: length(v.length as Maybe<LengthValues>, cached?.length as Maybe<LengthValues>),
    deadline: isoOrNull(pick(v, cached, "deadline", null)),
    parentTask: pickRef("Task", v, cached, "parentTask"),
    sprint: pickRef("Tag", v, cached, "sprint"),
    tags: pickRefs("Tag", v, cached, "tags"),
    priority: pick<number | null>(v, cached, "priority", null),
    state: pick(v, cached, "state", null),
    stateProject: pickRef("StateProject", v, cached, "stateProject"),
    files: pickRefs("File", v, cached, "files"),
    users: pickRefs("User", v, cached, "users"),
    followers: pickRefs("User", v, cached, "followers"),
    project: given(v, "newproject")
      ? ref("Project", v.newproject)
      : pickRef("Project", v, cached, "project"),
    completedAt: isoOrNull(pick(v, cached, "completedAt", null)),
    recurrentFrequency: pick(v, cached, "recurrentFrequency", null),
    recurrentAmount: pick(v, cached, "recurrentAmount", null),
    createdAt: pick(v, cached, "createdAt", now),
    githubLinks: githubLinks(pick(v, cached, "githubLinks", [])),
    trackingTimes: trackingTimes(pick(v, cached, "trackingTimes", [])),
    totalTrackedTime: pick(v, cached, "totalTrackedTime", 0),
    messages: refs("Message", cached?.messages),
  };
}

export function setTask(variables: SetTaskVariables): { setTask: OptimisticTask } {
  const now = nowIso();
  const id = variables.id || tempTaskId();
  const task = taskFields({ ...variables, id }, null, now);
  return { setTask: { ...task, files: [], messages: [], createdAt: now } };
}

/**
 * An edit: the variables over the cached task. Fields the edit does not name
 * keep their cached values (a rename keeps tags, files, the completion and
 * the chat's time).
 */
export function ediTask(
  variables: EdiTaskVariables,
  cached?: Maybe<CachedTask>,
): { ediTask: OptimisticTask } {
  const task = taskFields(variables as unknown as Vars, cached, nowIso());
  const lastMessage = (cached?.lastMessage as string | null | undefined) ?? EPOCH;
  return { ediTask: { ...task, lastMessage } };
}

export interface DuplicateTaskVariables {
  /** The copy's new id, chosen by the client. */
  id?: Maybe<Id>;
  /** The source task. */
  task: Id;
}

const RIGHT_AFTER = 0.00001;

/** A copy of the source that sorts right after it in all three groupings. */
export function duplicateTask(
  variables: DuplicateTaskVariables,
  source: Maybe<CachedTask>,
): { duplicateTask: OptimisticTask } {
  const now = nowIso();
  const copy = taskFields({ id: variables.id || tempTaskId() }, source, now);
  const after = (position: Maybe<number>) => (position ?? 0) + RIGHT_AFTER;
  return {
    duplicateTask: {
      ...copy,
      positionSection: after(copy.positionSection),
      positionAsignee: after(copy.positionAsignee),
      positionDuedate: after(copy.positionDuedate),
      lastMessage: (source?.lastMessage as string | null | undefined) ?? EPOCH,
      createdAt: now,
      messages: [],
      files: [],
    },
  };
}

export interface DelTaskVariables {
  task: Id;
  parentTask?: Maybe<Related>;
  delSubtasks?: Maybe<boolean>;
}

export function delTask(variables: DelTaskVariables): {
  delTask: { __typename: "Task"; id: Id; parentTask: Ref<"Task"> | null };
} {
  return {
    delTask: {
      __typename: "Task",
      id: variables.task,
      parentTask: ref("Task", variables.parentTask),
    },
  };
}

/** The task as the caller changed it (its followers already updated); nothing else moves. */
function asPassed(task: CachedTask): OptimisticTask {
  const followers = Array.isArray(task.followers) ? task.followers : [];
  const now = nowIso();
  const fields = taskFields({ id: task.id, followers }, task, now);
  return {
    ...fields,
    hasYjsState: pick({}, task, "hasYjsState", true),
    updated: pick({}, task, "updated", now),
    updatedAt: pick({}, task, "updatedAt", now),
    unread: pick({}, task, "unread", 0),
    lastMessage: pick({}, task, "lastMessage", EPOCH),
  };
}

export function followTask(
  _variables: { task: Id },
  task: CachedTask,
): { followTask: OptimisticTask } {
  return { followTask: asPassed(task) };
}

export function unfollowTask(
  _variables: { task: Id },
  task: CachedTask,
): { unfollowTask: OptimisticTask } {
  return { unfollowTask: asPassed(task) };
}
