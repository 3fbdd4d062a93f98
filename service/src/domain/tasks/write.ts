import { sql, type Updateable } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import type { TasksTable } from "../../db/tables.js";
import { Messages, ServiceError } from "../../errors.js";
import { idForCreate, insertNew } from "../ids.js";
import {
  requireFiles,
  requireMembers,
  requireParent,
  requireState,
  requireTags,
  taskWithDescendants,
} from "./task-refs.js";
import { nextCode } from "./numbers.js";
import { repeatCompletedTask } from "./recurrence.js";
import { completedStateOf, firstStateOf, matchingStateIn, stateValue } from "./states.js";

/** The body of a new task: one empty paragraph block. */
export const NEW_TASK_DESCRIPTION =
  '[{"id":"temp","type":"paragraph","props":{"textColor":"default","backgroundColor":"default","textAlignment":"left"},"content":[],"children":[]}]';
const DEFAULT_COLOUR = "#D5E1E4";
const HEX_COLOUR = /^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/;

export interface LengthInput {
  minutes?: number | null;
  hours?: number | null;
  days?: number | null;
  weeks?: number | null;
}

/** Writable task fields; undefined = not sent, null = cleared. */
export interface TaskInput {
  name?: string | null;
  color?: string | null;
  cover?: string | null;
  stateProject?: string | null;
  sprint?: string | null;
  users?: readonly (string | null)[] | null;
  tags?: readonly (string | null)[] | null;
  files?: readonly (string | null)[] | null;
  length?: LengthInput | null;
  deadline?: string | null;
  priority?: number | null;
  parentTask?: string | null;
  positionSection?: number | null;
  positionAsignee?: number | null;
  positionDuedate?: number | null;
  recurrentFrequency?: string | null;
  recurrentAmount?: number | null;
  yjsState?: Uint8Array | null;
}

const ids = (list: readonly (string | null)[] | null | undefined): string[] =>
  (list ?? []).filter((id): id is string => typeof id === "string");

function checkValues(input: TaskInput): void {
  if (input.name != null && input.name.trim() === "") throw new ServiceError(Messages.taskName);
  if (input.color != null && !HEX_COLOUR.test(input.color))
    throw new ServiceError("Invalid colour");
  if (
    input.priority != null &&
    !(Number.isInteger(input.priority) && input.priority >= 0 && input.priority <= 3)
  ) {
    throw new ServiceError("Priority must be 0, 1, 2 or 3");
  }
  if (
    input.recurrentAmount != null &&
    !(Number.isInteger(input.recurrentAmount) && input.recurrentAmount > 0)
  ) {
    throw new ServiceError("The repeat amount must be a whole number above 0");
  }
  for (const part of Object.values(input.length ?? {})) {
    if (part != null && !(Number.isInteger(part) && part >= 0)) {
      throw new ServiceError("An estimate is made of whole numbers of 0 or more");
    }
  }
}

type PositionColumn =
  "position_section" | "position_asignee" | "position_duedate" | "user_position";

/** One past the largest value of a position column in a space (or among siblings). */
async function nextPosition(
  db: Db,
  column: PositionColumn,
  where: "project_id" | "parent_task_id",
  value: string,
): Promise<number> {
  const row = await db
    .selectFrom("tasks")
    .select((eb) => eb.fn.max(column).as("last"))
    .where(where, "=", value)
    .executeTakeFirst();
  return (row?.last ?? 0) + 1;
}

async function completedAtFor(
  db: Db,
  spaceId: string,
  stateId: string | null,
  before: string | null,
): Promise<string | null> {
  if (!stateId || (await completedStateOf(db, spaceId)) !== stateId) return null;
  return before ?? new Date().toISOString();
}

async function replaceLinks(
  db: Db,
  table: "task_users" | "task_tags",
  column: "user_id" | "tag_id",
  taskId: string,
  linked: readonly string[],
): Promise<void> {
  await db.deleteFrom(table).where("task_id", "=", taskId).execute();
  if (linked.length === 0) return;
  const rows = linked.map((id) => sql`(${taskId}, ${id})`);
  await sql`INSERT INTO ${sql.table(table)} (task_id, ${sql.ref(column)})
    VALUES ${sql.join(rows)}`.execute(db);
}

/** The task's files are exactly these: others it had are detached, these attached. */
async function replaceFiles(db: Db, taskId: string, fileIds: readonly string[]): Promise<void> {
  await db
    .updateTable("files")
    .set({ task_id: null })
    .where("task_id", "=", taskId)
    .$if(fileIds.length > 0, (query) => query.where("id", "not in", fileIds))
    .execute();
  if (fileIds.length === 0) return;
  await db.updateTable("files").set({ task_id: taskId }).where("id", "in", fileIds).execute();
}

export interface NewTask {
  id?: string | null;
  spaceId: string;
  authorId: string;
  input: TaskInput & { name: string };
}

/** Creates a task; every reference is checked against the task's space. */
export async function createTask(db: Db, task: NewTask): Promise<string> {
  const { input, spaceId } = task;
  checkValues(input);
  const id = idForCreate(task.id);
  return inTransaction(db, async (db) => {
    const parentId = input.parentTask ?? null;
    if (parentId) await requireParent(db, spaceId, parentId);
    if (input.stateProject) await requireState(db, spaceId, input.stateProject);
    const stateId = input.stateProject ?? (await firstStateOf(db, spaceId));
    if (input.sprint) await requireTags(db, spaceId, [input.sprint]);
    const users = await requireMembers(db, spaceId, ids(input.users));
    const tags = await requireTags(db, spaceId, ids(input.tags));
    const files = await requireFiles(db, spaceId, ids(input.files));
    const now = new Date().toISOString();
    const position = async (column: PositionColumn, given: number | null | undefined) =>
      given ?? (await nextPosition(db, column, "project_id", spaceId));
    const row = {
      id,
      project_id: spaceId,
      id_code: await nextCode(db, spaceId),
      name: input.name.trim(),
      color: input.color ?? DEFAULT_COLOUR,
      cover: input.cover || null,
      description: NEW_TASK_DESCRIPTION,
      has_yjs_state: input.yjsState ? 1 : 0,
      yjs_state: input.yjsState ? Buffer.from(input.yjsState) : null,
      position_section: await position("position_section", input.positionSection),
      position_asignee: await position("position_asignee", input.positionAsignee),
      position_duedate: await position("position_duedate", input.positionDuedate),
      user_position: parentId
        ? await nextPosition(db, "user_position", "parent_task_id", parentId)
        : null,
      state_id: stateId,
      state: await stateValue(db, stateId),
      priority: input.priority ?? null,
      deadline: input.deadline ?? null,
      completed_at: await completedAtFor(db, spaceId, stateId, null),
      length_minutes: input.length?.minutes ?? null,
      length_hours: input.length?.hours ?? null,
      length_days: input.length?.days ?? null,
      length_weeks: input.length?.weeks ?? null,
      recurrent_frequency: input.recurrentFrequency ?? null,
      recurrent_amount: input.recurrentAmount ?? null,
      parent_task_id: parentId,
      sprint_id: input.sprint ?? null,
      author_id: task.authorId,
      created_at: now,
      updated_at: now,
    };
    await insertNew(() => db.insertInto("tasks").values(row).execute());
    await replaceLinks(db, "task_users", "user_id", id, users);
    await replaceLinks(db, "task_tags", "tag_id", id, tags);
    await replaceFiles(db, id, files);
    return id;
  });
}

interface CurrentTask {
  projectId: string;
  parentId: string | null;
  stateId: string | null;
  completedAt: string | null;
}

function currentTask(db: Db, taskId: string): Promise<CurrentTask> {
  return db
    .selectFrom("tasks")
    .select([
      "project_id as projectId",
      "parent_task_id as parentId",
      "state_id as stateId",
      "completed_at as completedAt",
    ])
    .where("id", "=", taskId)
    .executeTakeFirstOrThrow();
}

/**
 * Moves a task and its subtasks to another space: each gets a number there and
 * the state of the same label (else the first state); lists and tags, which
 * belong to the old space, are dropped; the tasks' files, folders and docs move
 * along.
 */
async function moveTree(db: Db, taskId: string, toSpace: string): Promise<string[]> {
  const tree = await taskWithDescendants(db, taskId);
  for (const id of tree) {
    const current = await currentTask(db, id);
    const stateId = await matchingStateIn(db, toSpace, current.stateId);
    // Numbers are unique per space: take one in the new space before moving.
    const code = await nextCode(db, toSpace);
    await db
      .updateTable("tasks")
      .set({
        project_id: toSpace,
        id_code: code,
        state_id: stateId,
        state: await stateValue(db, stateId),
        completed_at: await completedAtFor(db, toSpace, stateId, current.completedAt),
        sprint_id: null,
      })
      .where("id", "=", id)
      .execute();
  }
  await db.deleteFrom("task_tags").where("task_id", "in", tree).execute();
  for (const table of ["files", "folders", "docs"] as const) {
    await db.updateTable(table).set({ project_id: toSpace }).where("task_id", "in", tree).execute();
  }
  return tree;
}

/**
 * Changes the fields sent and nothing else. `toSpace` (already access-checked)
 * moves the task. Answers the ids of every task that changed.
 */
export async function editTask(
  db: Db,
  taskId: string,
  input: TaskInput,
  toSpace?: string,
): Promise<string[]> {
  checkValues(input);
  // Only a task in a state shows in a list; none is left stateless.
  if (input.stateProject === null) throw new ServiceError(Messages.taskWithoutState);
  return inTransaction(db, async (db) => {
    const before = await currentTask(db, taskId);
    const spaceId = toSpace ?? before.projectId;
    const changed = new Set([taskId]);

    if (input.parentTask !== undefined && input.parentTask !== null) {
      await requireParent(db, spaceId, input.parentTask);
      if ((await taskWithDescendants(db, taskId)).includes(input.parentTask)) {
        throw new ServiceError("A task cannot be its own subtask");
      }
    }
    if (spaceId !== before.projectId) {
      // A subtask lives in its parent's space: it moves only when detached at the same time.
      if (before.parentId && input.parentTask === undefined) {
        throw new ServiceError("A subtask moves with its parent task");
      }
      for (const id of await moveTree(db, taskId, spaceId)) changed.add(id);
    }

    // Fields left undefined are not sent, and the update skips them.
    const changes: Updateable<TasksTable> = {
      color: input.color === undefined ? undefined : (input.color ?? DEFAULT_COLOUR),
      deadline: input.deadline,
      priority: input.priority,
      position_section: input.positionSection,
      position_asignee: input.positionAsignee,
      position_duedate: input.positionDuedate,
      recurrent_frequency: input.recurrentFrequency,
      recurrent_amount: input.recurrentAmount,
      updated_at: new Date().toISOString(),
    };
    if (input.name != null) changes.name = input.name.trim();
    if (input.cover !== undefined) changes.cover = input.cover || null;
    if (input.parentTask !== undefined) {
      changes.parent_task_id = input.parentTask;
      changes.user_position = input.parentTask
        ? await nextPosition(db, "user_position", "parent_task_id", input.parentTask)
        : null;
    }
    if (input.sprint !== undefined) {
      if (input.sprint) await requireTags(db, spaceId, [input.sprint]);
      changes.sprint_id = input.sprint;
    }
    if (input.length !== undefined) {
      changes.length_minutes = input.length?.minutes ?? null;
      changes.length_hours = input.length?.hours ?? null;
      changes.length_days = input.length?.days ?? null;
      changes.length_weeks = input.length?.weeks ?? null;
    }
    const stateId = input.stateProject;
    if (stateId != null) {
      await requireState(db, spaceId, stateId);
      const moved = await currentTask(db, taskId);
      changes.state_id = stateId;
      changes.state = await stateValue(db, stateId);
      changes.completed_at = await completedAtFor(db, spaceId, stateId, moved.completedAt);
    }
    if (input.yjsState !== undefined) {
      changes.yjs_state = input.yjsState ? Buffer.from(input.yjsState) : null;
      changes.has_yjs_state = input.yjsState ? 1 : 0;
    }
    await db.updateTable("tasks").set(changes).where("id", "=", taskId).execute();
    const after = await currentTask(db, taskId);
    if (!before.completedAt && after.completedAt) {
      const next = await repeatCompletedTask(db, taskId, after.completedAt);
      if (next) changed.add(next);
    }

    if (input.users !== undefined) {
      const users = await requireMembers(db, spaceId, ids(input.users), taskId);
      await replaceLinks(db, "task_users", "user_id", taskId, users);
    }
    if (input.tags !== undefined) {
      const tags = await requireTags(db, spaceId, ids(input.tags));
      await replaceLinks(db, "task_tags", "tag_id", taskId, tags);
    }
    if (input.files !== undefined) {
      await replaceFiles(db, taskId, await requireFiles(db, spaceId, ids(input.files)));
    }
    return [...changed];
  });
}
