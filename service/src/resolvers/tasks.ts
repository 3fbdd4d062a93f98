import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { notFound } from "../errors.js";
import { isActiveMember } from "../domain/teams/teams.js";
import { personalSpaceOf } from "../domain/spaces/membership.js";
import { publishTaskChanges, seesTask } from "../domain/tasks/events.js";
import { deleteTask, duplicateTask, follow } from "../domain/tasks/lifecycle.js";
import { readTask, readTasks, taskIdsVisibleTo } from "../domain/tasks/read.js";
import { createTask, editTask, type TaskInput } from "../domain/tasks/write.js";
import type { RootResolvers } from "./types.js";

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
) {
  await publishTaskChanges(db, events, changed);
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
  return answer(context, id, await editTask(db, id, input, toSpace));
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
  const deleted = await deleteTask(db, args.task, args.delSubtasks === true);
  // Subtasks kept are top-level tasks now; the others' deletion shows on the next read.
  await publishTaskChanges(db, events, deleted.detached);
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
        (await seesTask(db, viewer.userId, teamId, event.taskId)),
    );
  },
  async resolve(
    event: { taskId: string },
    _args: { team: string },
    { db, access }: ServiceContext,
  ) {
    return readTask(db, (await access.viewer()).userId, event.taskId);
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
  },
  Subscription: { subTask },
};
