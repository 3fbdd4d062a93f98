import type { SetTaskMutationVariables } from "@/js/types/graphql";
import type { TaskGroup } from "@/js/types/views";
import { PositionTask, findHighestPosition, nextPositions } from "@/utils/sorting";
import { UNASSIGNED_LIST } from "./taskList";

// The variables each way of creating a task sends. Pure: ids, colours and
// the current user come in from the caller.

type Maybe<T> = T | null | undefined;
type Ref = Maybe<string | { id?: Maybe<string> }>;
type Positioned = Readonly<Record<string, unknown>>;

interface StateRef {
  id: string;
  position?: Maybe<number>;
}

/** The estimate of a task made in place. */
export const NO_LENGTH = { hours: 0, days: 0, weeks: 0 } as const;

function idOf(value: Ref): string | null {
  if (!value) return null;
  return typeof value === "string" ? value : (value.id ?? null);
}

function ids(values: Maybe<ReadonlyArray<Ref>>): string[] {
  return (values ?? []).flatMap((value) => idOf(value) ?? []);
}

/** The first column of a space: its state with the lowest position. */
export function firstState<T extends StateRef>(states: Maybe<ReadonlyArray<Maybe<T>>>): T | null {
  let first: T | null = null;
  for (const state of states ?? []) {
    if (state && (first === null || (state.position ?? 0) < (first.position ?? 0))) first = state;
  }
  return first;
}

function isoDate(value: Maybe<string | Date>): string | null {
  if (!value) return null;
  const time = new Date(value);
  return Number.isNaN(time.getTime()) ? null : time.toISOString();
}

/** The list of the route, unless it stands for "no list". */
function routeSprint(list: Maybe<string>): { sprint?: string } {
  return list && list !== UNASSIGNED_LIST ? { sprint: list } : {};
}

export interface BoardColumn {
  id: string;
  /** Assignee ids of an assignee column. */
  ids?: Maybe<ReadonlyArray<string>>;
  /** ISO date of a due-date column; none for "No Due Date". */
  date?: Maybe<string>;
  tasks?: Maybe<ReadonlyArray<Positioned>>;
}

export interface QuickTaskInput {
  id: string;
  name: string;
  color: string;
  group: TaskGroup;
  column: BoardColumn;
  /** The states of the space, for the first one. */
  states: Maybe<ReadonlyArray<StateRef>>;
  /** The route's list. */
  list?: Maybe<string>;
  /** The route's space, else the personal space. */
  project: Maybe<string>;
  userId: Maybe<string>;
}

/** "Quick Task" at the foot of a board column. */
export function quickTaskVariables(input: QuickTaskInput): SetTaskMutationVariables {
  const { group, column } = input;
  return {
    id: input.id,
    name: input.name,
    stateProject: group === "section" ? column.id : (firstState(input.states)?.id ?? null),
    ...nextPositions(column.tasks),
    deadline: group === "duedate" ? isoDate(column.date) : null,
    ...routeSprint(input.list),
    project: input.project ?? null,
    length: { ...NO_LENGTH },
    users: group === "assignee" ? [...(column.ids ?? [])] : ids([input.userId]),
    color: input.color,
  };
}

/** The task dialog's working copy of a new task. */
export interface TaskDraft {
  name: string;
  deadline?: Maybe<string | Date>;
  priority?: Maybe<number>;
  length?: Maybe<{
    minutes?: Maybe<number>;
    hours?: Maybe<number>;
    days?: Maybe<number>;
    weeks?: Maybe<number>;
  }>;
  cover?: Maybe<string>;
  recurrentFrequency?: Maybe<string>;
  recurrentAmount?: Maybe<number>;
  /** The body written so far, as base64 text of its document state. */
  yjsState?: Maybe<string>;
  sprint?: Ref;
  project?: Ref;
  stateProject?: Ref;
  files?: Maybe<ReadonlyArray<Ref>>;
  users?: Maybe<ReadonlyArray<Ref>>;
  tags?: Maybe<ReadonlyArray<Ref>>;
}

export interface DialogTaskInput {
  id: string;
  draft: TaskDraft;
  /** Every task of the target space. */
  spaceTasks: Maybe<ReadonlyArray<Positioned>>;
  /** The states of the target space. */
  states: Maybe<ReadonlyArray<StateRef>>;
  personalSpace: Maybe<string>;
}

/** "New Task" in the task dialog. */
export function dialogTaskVariables({
  id,
  draft,
  spaceTasks,
  states,
  personalSpace,
}: DialogTaskInput): SetTaskMutationVariables {
  const given = <K extends keyof TaskDraft>(key: K) =>
    draft[key] === undefined ? {} : { [key]: draft[key] };
  return {
    id,
    name: draft.name,
    ...given("priority"),
    ...given("length"),
    ...given("cover"),
    ...given("recurrentFrequency"),
    ...given("recurrentAmount"),
    ...given("yjsState"),
    ...(draft.deadline === undefined ? {} : { deadline: isoDate(draft.deadline) }),
    ...nextPositions(spaceTasks),
    ...(idOf(draft.sprint) ? { sprint: idOf(draft.sprint) } : {}),
    project: idOf(draft.project) ?? personalSpace ?? null,
    files: ids(draft.files),
    users: ids(draft.users),
    tags: ids(draft.tags),
    stateProject: idOf(draft.stateProject) ?? firstState(states)?.id ?? null,
  } as SetTaskMutationVariables;
}

export interface SubtaskInput {
  id: string;
  name: string;
  color: string;
  parent: {
    id: string;
    stateProject?: Ref;
    deadline?: Maybe<string>;
    project?: Ref;
  };
  /** The parent's subtasks. */
  siblings: Maybe<ReadonlyArray<Positioned>>;
  userId: Maybe<string>;
}

/** "Add subtask" in the task dialog: the parent's state, due date and space. */
export function subtaskVariables(input: SubtaskInput): SetTaskMutationVariables {
  const { parent } = input;
  return {
    id: input.id,
    name: input.name,
    parentTask: parent.id,
    stateProject: idOf(parent.stateProject),
    deadline: parent.deadline ?? null,
    project: idOf(parent.project),
    ...nextPositions(input.siblings),
    length: { ...NO_LENGTH },
    users: ids([input.userId]),
    color: input.color,
  };
}

export interface AgendaTaskInput {
  id: string;
  name: string;
  color: string;
  /** The agenda's day. */
  day: string | Date;
  states: Maybe<ReadonlyArray<StateRef>>;
  /** The tasks of the first column of each grouping. */
  firstGroups: Partial<Record<TaskGroup, Maybe<ReadonlyArray<Positioned>>>>;
  /** The route's space, else the personal space. */
  project: Maybe<string>;
  userId: Maybe<string>;
}

/** A quick task added from the agenda, due on its day. */
export function agendaTaskVariables(input: AgendaTaskInput): SetTaskMutationVariables {
  const after = (group: TaskGroup) =>
    findHighestPosition(input.firstGroups[group], PositionTask[group]) + 1;
  return {
    id: input.id,
    name: input.name,
    deadline: isoDate(input.day),
    stateProject: firstState(input.states)?.id ?? null,
    positionSection: after("section"),
    positionAsignee: after("assignee"),
    positionDuedate: after("duedate"),
    project: input.project ?? null,
    length: { ...NO_LENGTH },
    users: ids([input.userId]),
    color: input.color,
  };
}
