import type { Db } from "../../db/open.js";
import { ServiceError } from "../../errors.js";
import { idForCreate, insertNew } from "../ids.js";
import {
  requireFiles,
  requireMembers,
  requireParent,
  requireState,
  requireTags,
  taskWithDescendants,
} from "./task-refs.js";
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

function nextCode(db: Db, spaceId: string): string {
  const last = db
    .prepare("SELECT MAX(CAST(id_code AS INTEGER)) FROM tasks WHERE project_id = ?")
    .pluck()
    .get(spaceId) as number | null;
  return String((last ?? 0) + 1);
}

/** One past the largest value of a position column in a space (or among siblings). */
function nextPosition(db: Db, column: string, where: string, value: string): number {
  const last = db
    .prepare(`SELECT MAX(${column}) FROM tasks WHERE ${where} = ?`)
    .pluck()
    .get(value) as number | null;
  return (last ?? 0) + 1;
}

function completedAtFor(db: Db, spaceId: string, stateId: string | null, before: string | null) {
  if (!stateId || completedStateOf(db, spaceId) !== stateId) return null;
  return before ?? new Date().toISOString();
}

function replaceLinks(
  db: Db,
  table: "task_users" | "task_tags",
  column: "user_id" | "tag_id",
  taskId: string,
  linked: readonly string[],
): void {
  db.prepare(`DELETE FROM ${table} WHERE task_id = ?`).run(taskId);
  const insert = db.prepare(`INSERT INTO ${table} (task_id, ${column}) VALUES (?, ?)`);
  for (const id of linked) insert.run(taskId, id);
}

/** The task's files are exactly these: others it had are detached, these attached. */
function replaceFiles(db: Db, taskId: string, fileIds: readonly string[]): void {
  const list = JSON.stringify(fileIds);
  db.prepare(
    "UPDATE files SET task_id = NULL WHERE task_id = ? AND id NOT IN (SELECT value FROM json_each(?))",
  ).run(taskId, list);
  db.prepare("UPDATE files SET task_id = ? WHERE id IN (SELECT value FROM json_each(?))").run(
    taskId,
    list,
  );
}

export interface NewTask {
  id?: string | null;
  spaceId: string;
  authorId: string;
  input: TaskInput & { name: string };
}

/** Creates a task; every reference is checked against the task's space. */
export function createTask(db: Db, task: NewTask): string {
  const { input, spaceId } = task;
  checkValues(input);
  const id = idForCreate(task.id);
  return db.transaction(() => {
    const parentId = input.parentTask ?? null;
    if (parentId) requireParent(db, spaceId, parentId);
    if (input.stateProject) requireState(db, spaceId, input.stateProject);
    const stateId = input.stateProject ?? firstStateOf(db, spaceId);
    if (input.sprint) requireTags(db, spaceId, [input.sprint]);
    const users = requireMembers(db, spaceId, ids(input.users));
    const tags = requireTags(db, spaceId, ids(input.tags));
    const files = requireFiles(db, spaceId, ids(input.files));
    const now = new Date().toISOString();
    const position = (column: string, given: number | null | undefined) =>
      given ?? nextPosition(db, column, "project_id", spaceId);
    insertNew(() =>
      db
        .prepare(
          `INSERT INTO tasks (id, project_id, id_code, name, color, cover, description,
             has_yjs_state, yjs_state, position_section, position_asignee, position_duedate,
             user_position, state_id, state, priority, deadline, completed_at, length_minutes,
             length_hours, length_days, length_weeks, recurrent_frequency, recurrent_amount,
             parent_task_id, sprint_id, author_id, created_at, updated_at)
           VALUES (@id, @space, @code, @name, @color, @cover, @description, @hasYjs, @yjs,
             @section, @asignee, @duedate, @userPosition, @state, @stateValue, @priority,
             @deadline, @completedAt, @minutes, @hours, @days, @weeks, @frequency, @amount,
             @parent, @sprint, @author, @now, @now)`,
        )
        .run({
          id,
          space: spaceId,
          code: nextCode(db, spaceId),
          name: input.name.trim(),
          color: input.color ?? DEFAULT_COLOUR,
          cover: input.cover || null,
          description: NEW_TASK_DESCRIPTION,
          hasYjs: input.yjsState ? 1 : 0,
          yjs: input.yjsState ? Buffer.from(input.yjsState) : null,
          section: position("position_section", input.positionSection),
          asignee: position("position_asignee", input.positionAsignee),
          duedate: position("position_duedate", input.positionDuedate),
          userPosition: parentId
            ? nextPosition(db, "user_position", "parent_task_id", parentId)
            : null,
          state: stateId,
          stateValue: stateValue(db, stateId),
          priority: input.priority ?? null,
          deadline: input.deadline ?? null,
          completedAt: completedAtFor(db, spaceId, stateId, null),
          minutes: input.length?.minutes ?? null,
          hours: input.length?.hours ?? null,
          days: input.length?.days ?? null,
          weeks: input.length?.weeks ?? null,
          frequency: input.recurrentFrequency ?? null,
          amount: input.recurrentAmount ?? null,
          parent: parentId,
          sprint: input.sprint ?? null,
          author: task.authorId,
          now,
        }),
    );
    replaceLinks(db, "task_users", "user_id", id, users);
    replaceLinks(db, "task_tags", "tag_id", id, tags);
    replaceFiles(db, id, files);
    return id;
  })();
}

interface CurrentTask {
  projectId: string;
  parentId: string | null;
  stateId: string | null;
  completedAt: string | null;
}

function currentTask(db: Db, taskId: string): CurrentTask {
  return db
    .prepare(
      `SELECT project_id AS projectId, parent_task_id AS parentId, state_id AS stateId,
         completed_at AS completedAt FROM tasks WHERE id = ?`,
    )
    .get(taskId) as CurrentTask;
}

/**
 * Moves a task and its subtasks to another space: each gets a number there and
 * the state of the same label (else the first state); lists and tags, which
 * belong to the old space, are dropped; the tasks' files, folders and docs move
 * along.
 */
function moveTree(db: Db, taskId: string, toSpace: string): string[] {
  const tree = taskWithDescendants(db, taskId);
  const move = db.prepare(
    `UPDATE tasks SET project_id = ?, id_code = ?, state_id = ?, state = ?, completed_at = ?,
       sprint_id = NULL WHERE id = ?`,
  );
  for (const id of tree) {
    const current = currentTask(db, id);
    const stateId = matchingStateIn(db, toSpace, current.stateId);
    // Numbers are unique per space: take one in the new space before moving.
    const code = nextCode(db, toSpace);
    move.run(
      toSpace,
      code,
      stateId,
      stateValue(db, stateId),
      completedAtFor(db, toSpace, stateId, current.completedAt),
      id,
    );
  }
  const list = JSON.stringify(tree);
  db.prepare("DELETE FROM task_tags WHERE task_id IN (SELECT value FROM json_each(?))").run(list);
  for (const table of ["files", "folders", "docs"] as const) {
    db.prepare(
      `UPDATE ${table} SET project_id = ? WHERE task_id IN (SELECT value FROM json_each(?))`,
    ).run(toSpace, list);
  }
  return tree;
}

/** Column of each plainly stored field. */
const COLUMNS = {
  color: "color",
  deadline: "deadline",
  priority: "priority",
  positionSection: "position_section",
  positionAsignee: "position_asignee",
  positionDuedate: "position_duedate",
  recurrentFrequency: "recurrent_frequency",
  recurrentAmount: "recurrent_amount",
} as const;

/**
 * Changes the fields sent and nothing else. `toSpace` (already access-checked)
 * moves the task. Answers the ids of every task that changed.
 */
export function editTask(db: Db, taskId: string, input: TaskInput, toSpace?: string): string[] {
  checkValues(input);
  return db.transaction(() => {
    const before = currentTask(db, taskId);
    const spaceId = toSpace ?? before.projectId;
    const changed = new Set([taskId]);

    if (input.parentTask !== undefined && input.parentTask !== null) {
      requireParent(db, spaceId, input.parentTask);
      if (taskWithDescendants(db, taskId).includes(input.parentTask)) {
        throw new ServiceError("A task cannot be its own subtask");
      }
    }
    if (spaceId !== before.projectId) {
      // A subtask lives in its parent's space: it moves only when detached at the same time.
      if (before.parentId && input.parentTask === undefined) {
        throw new ServiceError("A subtask moves with its parent task");
      }
      for (const id of moveTree(db, taskId, spaceId)) changed.add(id);
    }

    const sets: string[] = [];
    const values: Record<string, unknown> = { id: taskId, now: new Date().toISOString() };
    const set = (column: string, value: unknown) => {
      sets.push(`${column} = @${column}`);
      values[column] = value;
    };
    for (const [field, column] of Object.entries(COLUMNS)) {
      const value = input[field as keyof typeof COLUMNS];
      if (value === undefined) continue;
      set(column, field === "color" ? (value ?? DEFAULT_COLOUR) : value);
    }
    if (input.name != null) set("name", input.name.trim());
    if (input.cover !== undefined) set("cover", input.cover || null);
    if (input.parentTask !== undefined) {
      set("parent_task_id", input.parentTask);
      set(
        "user_position",
        input.parentTask
          ? nextPosition(db, "user_position", "parent_task_id", input.parentTask)
          : null,
      );
    }
    if (input.sprint !== undefined) {
      if (input.sprint) requireTags(db, spaceId, [input.sprint]);
      set("sprint_id", input.sprint);
    }
    if (input.length !== undefined) {
      set("length_minutes", input.length?.minutes ?? null);
      set("length_hours", input.length?.hours ?? null);
      set("length_days", input.length?.days ?? null);
      set("length_weeks", input.length?.weeks ?? null);
    }
    if (input.stateProject !== undefined) {
      if (input.stateProject) requireState(db, spaceId, input.stateProject);
      const moved = currentTask(db, taskId);
      set("state_id", input.stateProject);
      set("state", stateValue(db, input.stateProject));
      set("completed_at", completedAtFor(db, spaceId, input.stateProject, moved.completedAt));
    }
    if (input.yjsState !== undefined) {
      set("yjs_state", input.yjsState ? Buffer.from(input.yjsState) : null);
      set("has_yjs_state", input.yjsState ? 1 : 0);
    }
    sets.push("updated_at = @now");
    db.prepare(`UPDATE tasks SET ${sets.join(", ")} WHERE id = @id`).run(values);
    const after = currentTask(db, taskId);
    if (!before.completedAt && after.completedAt) {
      const next = repeatCompletedTask(db, taskId, after.completedAt);
      if (next) changed.add(next);
    }

    if (input.users !== undefined) {
      replaceLinks(
        db,
        "task_users",
        "user_id",
        taskId,
        requireMembers(db, spaceId, ids(input.users), taskId),
      );
    }
    if (input.tags !== undefined) {
      replaceLinks(db, "task_tags", "tag_id", taskId, requireTags(db, spaceId, ids(input.tags)));
    }
    if (input.files !== undefined)
      replaceFiles(db, taskId, requireFiles(db, spaceId, ids(input.files)));
    return [...changed];
  })();
}
