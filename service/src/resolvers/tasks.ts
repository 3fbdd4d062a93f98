import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { notFound } from "../errors.js";
import { isActiveMember } from "../domain/teams/teams.js";
import { personalSpaceOf } from "../domain/spaces/membership.js";
import {
  publishTaskChanges,
  seesTask,
  taskAudiences,
  type TaskAudience,
} from "../domain/tasks/events.js";
import { deleteTask, duplicateTask, follow } from "../domain/tasks/lifecycle.js";
import {
  pairPositions,
  positionField,
  setSubtaskPosition,
  setTaskPositions,
} from "../domain/tasks/positions.js";
import { readTask, readTasks, taskIdsVisibleTo } from "../domain/tasks/read.js";
import { taskWithDescendants } from "../domain/tasks/task-refs.js";
import { addTimeEntry, removeTimeEntry } from "../domain/tasks/time-entries.js";
import { createTask, editTask, type TaskInput } from "../domain/tasks/write.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import type { RootResolvers } from "./types.js";

type TaskEvent = ServiceEvents["task"];

async function getTasks(
  _: unknown,
  args: { project?: string | null },
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  const projectId = args.project ? (await access.space(args.project)).id : undefined;
  return readTasks(
    db,
    viewer.userId,
    await taskIdsVisibleTo(db, { userId: viewer.userId, teamId, projectId }),
  );
}

async function getTask(_: unknown, args: { id: string }, { db, access }: ServiceContext) {
  await access.spaceOfTask(args.id);
  return readTask(db, (await access.viewer()).userId, args.id);
}

/** The caller's view of the task after a write, and the event for everyone else. */
async function answer(
  { db, access, events }: ServiceContext,
  taskId: string,
  changed: Iterable<string> = [taskId],
  before?: ReadonlyMap<string, TaskAudience>,
) {
  await publishTaskChanges(db, events, changed, before);
  return readTask(db, (await access.viewer()).userId, taskId);
}

async function setTask(
  _: unknown,
  args: TaskInput & { id?: string | null; name: string; project?: string | null },
  context: ServiceContext,
) {
  const { db, access } = context;
  const { viewer, teamId } = await access.team();
  const { id, project, ...input } = args;
  // A subtask goes to its parent's space; a task without a space to the caller's own.
  const spaceId = project
    ? (await access.space(project)).id
    : input.parentTask
      ? (await access.spaceOfTask(input.parentTask)).id
      : await personalSpaceOf(db, viewer.userId, teamId);
  if (!spaceId) throw notFound("Project");
  const taskId = await createTask(db, { id, spaceId, authorId: viewer.userId, input });
  return answer(context, taskId);
}

async function ediTask(
  _: unknown,
  args: TaskInput & { id: string; project?: string | null; newproject?: string | null },
  context: ServiceContext,
) {
  const { db, access } = context;
  const { id, project, newproject, ...input } = args;
  const current = await access.spaceOfTask(id);
  const target = project ?? newproject;
  const toSpace = target && target !== current.id ? (await access.space(target)).id : undefined;
  // Members of the old space who are not in the new one must see the task go.
  const before = toSpace ? await taskAudiences(db, await taskWithDescendants(db, id)) : undefined;
  return answer(context, id, await editTask(db, id, input, toSpace), before);
}

async function duplicate(
  _: unknown,
  args: { id?: string | null; task: string },
  context: ServiceContext,
) {
  const { db, access } = context;
  await access.spaceOfTask(args.task);
  const copyId = await duplicateTask(db, args.task, {
    id: args.id,
    authorId: (await access.viewer()).userId,
  });
  return answer(context, copyId);
}

async function delTask(
  _: unknown,
  args: { task: string; delSubtasks?: boolean | null },
  { db, access, events }: ServiceContext,
) {
  await access.spaceOfTask(args.task);
  const before = await taskAudiences(db, await taskWithDescendants(db, args.task));
  const deleted = await deleteTask(db, args.task, args.delSubtasks === true);
  // Subtasks kept are top-level tasks now; removed tasks leave every board.
  await publishTaskChanges(db, events, [...deleted.removed, ...deleted.detached], before);
  return { id: deleted.id, parentTask: deleted.parentTask };
}

function following(value: boolean) {
  return async (_: unknown, args: { task: string }, context: ServiceContext) => {
    const { db, access } = context;
    await access.spaceOfTask(args.task);
    await follow(db, args.task, (await access.viewer()).userId, value);
    return answer(context, args.task);
  };
}

async function updateSubtaskPosition(
  _: unknown,
  args: { task: string; position: number },
  { db, access, events }: ServiceContext,
) {
  await access.spaceOfTask(args.task);
  await publishTaskChanges(db, events, await setSubtaskPosition(db, args.task, args.position));
  return true;
}

async function updateTaskPositions(
  _: unknown,
  args: { field: string; ids: string[]; positions: number[] },
  { db, access, events }: ServiceContext,
) {
  const field = positionField(args.field);
  const positions = pairPositions(args.ids, args.positions);
  if (positions.size === 0) return true;
  await access.spaceOfTasks([...positions.keys()]);
  await setTaskPositions(db, field, positions);
  await publishTaskChanges(db, events, positions.keys());
  return true;
}

async function addEntry(
  _: unknown,
  args: {
    id: string;
    task: string;
    duration: number;
    description?: string | null;
    startTime: string;
  },
  { db, access, events }: ServiceContext,
) {
  await access.spaceOfTask(args.task);
  const { task, ...entry } = args;
  const added = await addTimeEntry(db, {
    ...entry,
    taskId: task,
    userId: (await access.viewer()).userId,
  });
  await publishTaskChanges(db, events, [task]);
  return added;
}

async function removeEntry(
  _: unknown,
  args: { id: string },
  { db, access, events }: ServiceContext,
) {
  const { taskId } = await access.taskOfTimeEntry(args.id);
  const removed = await removeTimeEntry(db, args.id);
  await publishTaskChanges(db, events, [taskId]);
  return removed;
}

/** What a member is told of a task they can no longer see: only that it left. */
const goneTask = (id: string) => ({ id, project: null, stateProject: null });

const subTask = {
  async subscribe(_: unknown, args: { team: string }, { db, access, events }: ServiceContext) {
    const viewer = await access.viewer();
    const teamId = await access.memberTeam(args.team);
    // Re-checked per event: the subscriber may have signed out, or left the
    // task's space since subscribing.
    return events.subscribe(
      "task",
      teamId,
      async (event) =>
        (await sessionAlive(db, viewer.sessionId)) &&
        (await isActiveMember(db, teamId, viewer.userId)) &&
        ((event.removed ?? []).includes(viewer.userId) ||
          (await seesTask(db, viewer.userId, teamId, event.taskId))),
    );
  },
  async resolve(event: TaskEvent, args: { team: string }, { db, access }: ServiceContext) {
    const { userId } = await access.viewer();
    // Checked again here: a task that left the subscriber's spaces shows nothing of itself.
    if (!(await seesTask(db, userId, args.team, event.taskId))) return goneTask(event.taskId);
    return readTask(db, userId, event.taskId);
  },
};

export const taskResolvers: RootResolvers = {
  Query: { getTasks, getTask },
  Mutation: {
    setTask,
    ediTask,
    duplicateTask: duplicate,
    delTask,
    followTask: following(true),
    unfollowTask: following(false),
    updateSubtaskPosition,
    updateTaskPositions,
    addTimeEntry: addEntry,
    removeTimeEntry: removeEntry,
  },
  Subscription: { subTask },
};
