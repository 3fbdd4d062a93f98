import type { RawBuilder } from "kysely";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addInterval } from "../src/domain/tasks/recurrence.js";
import { TestClient, firstError, signedIn } from "./helpers/client.js";
import { Sockets, subscribe, whenListening, type Events, type LiveResult } from "./helpers/live.js";
import { count, rows, sql, value } from "./helpers/db.js";
import { seedLookups } from "./helpers/seeded-places.js";
import {
  DEMO_PASSWORD,
  EMAILS,
  signInAll,
  startTestService,
  type TestService,
} from "./helpers/service.js";

const TASK_FIELDS = `id idCode name letter color description hasYjsState route
  positionSection positionAsignee positionDuedate userPosition priority deadline completedAt state
  length { minutes hours days weeks } stateProject { id value icon } parentTask { id name }
  sprint { id } tags { id } users { id firstname } followers { id } project { id name }
  files { id task { id } } trackingTimes { id } totalTrackedTime githubLinks { id }
  unread updated lastMessage createdAt updatedAt`;

const SET_TASK = `mutation SetTask($id: ID, $name: String!, $project: ID, $stateProject: ID,
  $users: [ID!], $tags: [ID], $sprint: ID, $parentTask: ID, $length: LengthInput,
  $priority: Int, $deadline: DateTime, $color: String, $positionSection: Float, $yjsState: Uint8Array,
  $files: [ID]) {
  setTask(id: $id, name: $name, project: $project, stateProject: $stateProject, users: $users,
    tags: $tags, sprint: $sprint, parentTask: $parentTask, length: $length, priority: $priority,
    deadline: $deadline, color: $color, positionSection: $positionSection, yjsState: $yjsState,
    files: $files) {
    ${TASK_FIELDS}
  }
}`;
const EDI_TASK = `mutation EdiTask($id: ID!, $name: String, $project: ID, $stateProject: ID,
  $users: [ID], $tags: [ID], $sprint: ID, $parentTask: ID, $priority: Int, $deadline: DateTime,
  $cover: String, $length: LengthInput, $files: [ID]) {
  ediTask(id: $id, name: $name, project: $project, stateProject: $stateProject, users: $users,
    tags: $tags, sprint: $sprint, parentTask: $parentTask, priority: $priority,
    deadline: $deadline, cover: $cover, length: $length, files: $files) { ${TASK_FIELDS} }
}`;
const DUPLICATE = `mutation DuplicateTask($id: ID, $task: ID!) {
  duplicateTask(id: $id, task: $task) { ${TASK_FIELDS} } }`;
const DEL_TASK = `mutation DelTask($task: ID!, $delSubtasks: Boolean) {
  delTask(task: $task, delSubtasks: $delSubtasks) { id parentTask { id } } }`;
const FOLLOW = `mutation FollowTask($task: ID!) { followTask(task: $task) { id followers { id } } }`;
const UNFOLLOW = `mutation UnfollowTask($task: ID!) { unfollowTask(task: $task) { id followers { id } } }`;
const GET_TASKS = `query GetTasks($project: ID) { getTasks(project: $project) { id project { id } } }`;
const GET_TASK = `query GetTask($id: ID!) { getTask(id: $id) { id name } }`;
const SUB_TASK = `subscription SubTask($team: ID!) {
  subTask(team: $team) { id name project { id } stateProject { id } } }`;
const EDI_PROJECT = `mutation EdiProject($id: ID!, $users: [ID]) {
  ediProject(id: $id, users: $users) { id users { id } } }`;
const SET_PROJECT = `mutation SetProject($name: String!, $users: [ID!]) {
  setProject(name: $name, users: $users) { id } }`;
const SUB_PROJECT = `subscription SubProject { subProject { id } }`;
const STATE_FIELDS = "id value position icon";
const GET_STATES = `query GetStatesProject($project: ID) {
  getStatesProject(project: $project) { ${STATE_FIELDS} } }`;
const CREATE_STATE = `mutation CreateState($value: String, $position: Int, $project: ID) {
  createState(value: $value, position: $position, project: $project) { ${STATE_FIELDS} } }`;
const UPDATE_STATE = `mutation UpdateState($state: ID!, $position: Int, $icon: Int, $value: String) {
  updateState(state: $state, position: $position, icon: $icon, value: $value) { ${STATE_FIELDS} } }`;
const DELETE_STATE = `mutation DeleteState($state: ID!) { deleteState(state: $state) { ${STATE_FIELDS} } }`;
const UPDATE_STATES = `mutation UpdateStates($ids: [ID], $positions: [Int]) {
  updateStates(ids: $ids, positions: $positions) }`;
const UPDATE_TASK_POSITIONS = `mutation UpdateTaskPositions($field: String!, $ids: [ID!]!,
  $positions: [Float!]!) { updateTaskPositions(field: $field, ids: $ids, positions: $positions) }`;
const UPDATE_SUBTASK_POSITION = `mutation UpdateSubtaskPosition($task: ID!, $position: Float!) {
  updateSubtaskPosition(task: $task, position: $position) }`;
const ADD_TIME_ENTRY = `mutation AddTimeEntry($task: ID!, $duration: Int!, $description: String,
  $startTime: DateTime!, $id: ID!) {
  addTimeEntry(task: $task, duration: $duration, description: $description, startTime: $startTime,
    id: $id) { id duration startTime description createdAt user { id firstname } task { id } } }`;
const REMOVE_TIME_ENTRY = `mutation RemoveTimeEntry($id: ID!) { removeTimeEntry(id: $id) { id } }`;
const TASK_STATE = `query GetTask($id: ID!) {
  getTask(id: $id) { state completedAt stateProject { id value icon } } }`;

type Task = Record<string, unknown> & { id: string };
type State = { id: string; value: string; position: number; icon: number };

let service: TestService;
let demo: TestClient;
let alex: TestClient;
let sam: TestClient;
let robin: TestClient;
const ids: Record<string, string> = {};

const one = async (query: RawBuilder<unknown>) => (await value(service.inspect(), query)) as string;
const tally = (query: RawBuilder<unknown>) => count(service.inspect(), query);
const stateOf = (space: string, label: string) =>
  one(sql`SELECT id FROM task_states WHERE project_id = ${space} AND value = ${label}`);
const taskNamed = (name: string) => one(sql`SELECT id FROM tasks WHERE name = ${name}`);
/** Every row a task, state or time-entry write could touch. */
const written = () =>
  Promise.all(
    [
      sql`SELECT * FROM tasks ORDER BY id`,
      sql`SELECT * FROM task_states ORDER BY id`,
      sql`SELECT * FROM time_entries ORDER BY id`,
    ].map((query) => rows(service.inspect(), query)),
  );

async function ok<T = Task>(client: TestClient, query: string, variables: Record<string, unknown>) {
  const answer = await client.gql(query, variables);
  expect(answer.errors).toBeUndefined();
  return Object.values(answer.data ?? {})[0] as T;
}

beforeAll(async () => {
  service = await startTestService({ file: true });
  ({ demo, alex, sam, robin } = await signInAll(service.api, ["demo", "alex", "sam", "robin"]));
  const { space, user, team } = seedLookups(service.inspect());
  Object.assign(ids, {
    web: await space("Website Relaunch"),
    marketing: await space("Marketing"),
    ops: await space("Northwind Ops"),
    demoTeam: await team("demo"),
    northwind: await team("northwind"),
    demo: await user(EMAILS.demo),
    alex: await user(EMAILS.alex),
    sam: await user(EMAILS.sam),
    robin: await user(EMAILS.robin),
    design: await one(sql`SELECT id FROM tags WHERE name = 'Design'`),
    content: await one(sql`SELECT id FROM tags WHERE name = 'Content'`),
    sprint: await one(sql`SELECT id FROM tags WHERE name = 'Sprint 1'`),
    opsTask: await taskNamed("Renew the office lease"),
    marketingTask: await taskNamed("Plan the launch newsletter"),
  });
  ids.demoPersonal = await one(
    sql`SELECT id FROM projects WHERE owner_id = ${ids.demo} AND team_id = ${ids.demoTeam}`,
  );
});
afterAll(() => service.close());

describe("creating a task", () => {
  it("stores every variable and answers the whole record with the next number of its space", async () => {
    const task = await ok(demo, SET_TASK, {
      id: "cm4x7k2p10000newtask00001",
      name: "Write the FAQ",
      project: ids.web,
      stateProject: await stateOf(ids.web, "In Progress"),
      users: [ids.alex, ids.sam],
      tags: [ids.design],
      sprint: ids.sprint,
      length: { hours: 3, days: 1, weeks: 0 },
      priority: 2,
      deadline: "2026-03-01T10:00:00.000Z",
      color: "#34D7F8",
      positionSection: 5.5,
    });
    expect(task).toMatchObject({
      id: "cm4x7k2p10000newtask00001",
      idCode: "6",
      name: "Write the FAQ",
      letter: "Wr",
      color: "#34D7F8",
      priority: 2,
      deadline: "2026-03-01T10:00:00.000Z",
      completedAt: null,
      state: "In Progress",
      stateProject: { id: await stateOf(ids.web, "In Progress"), value: "In Progress" },
      length: { minutes: 0, hours: 3, days: 1, weeks: 0 },
      positionSection: 5.5,
      parentTask: null,
      sprint: { id: ids.sprint },
      tags: [{ id: ids.design }],
      project: { id: ids.web, name: "Website Relaunch" },
      hasYjsState: false,
      files: [],
      trackingTimes: [],
      totalTrackedTime: 0,
      unread: 0,
    });
    expect(task.description).toContain('"type":"paragraph"');
    expect((task.users as { id: string }[]).map((u) => u.id).sort()).toEqual(
      [ids.alex, ids.sam].sort(),
    );
    // Assignees follow their tasks.
    expect((task.followers as { id: string }[]).map((u) => u.id).sort()).toEqual(
      [ids.alex, ids.sam].sort(),
    );
    expect((await demo.gql(GET_TASKS, { project: ids.web })).data?.getTasks).toContainEqual({
      id: task.id,
      project: { id: ids.web },
    });
  });

  it("puts a task without a space in the caller's personal space, in its first state", async () => {
    const task = await ok(demo, SET_TASK, { name: "Call the bank", yjsState: "AQID" });
    expect(task).toMatchObject({
      project: { id: ids.demoPersonal },
      stateProject: { value: "Backlog" },
      hasYjsState: true,
    });
  });

  it("puts a subtask in its parent's space, after its siblings", async () => {
    const parent = await taskNamed("Draft the new homepage copy");
    const sub = await ok(demo, SET_TASK, { name: "Hero text", parentTask: parent });
    expect(sub).toMatchObject({
      project: { id: ids.web },
      parentTask: { id: parent, name: "Draft the new homepage copy" },
    });
    expect(sub.userPosition).toBeGreaterThan(1024);
  });

  it("marks a task created in the completed column as completed", async () => {
    const task = await ok(demo, SET_TASK, {
      name: "Already done",
      project: ids.web,
      stateProject: await stateOf(ids.web, "Completed"),
    });
    expect(task.completedAt).toEqual(expect.any(String));
  });

  it("attaches the space's files and detaches those an edit leaves out", async () => {
    const file = (name: string) => one(sql`SELECT id FROM files WHERE name = ${name}`);
    const [mockup, guidelines] = [
      await file("navigation-mockup.png"),
      await file("brand-guidelines.pdf"),
    ];
    const task = await ok(demo, SET_TASK, {
      name: "With files",
      project: ids.web,
      files: [mockup],
    });
    expect(task.files).toEqual([{ id: mockup, task: { id: task.id } }]);
    const edited = await ok(demo, EDI_TASK, { id: task.id, files: [guidelines] });
    expect(edited.files).toEqual([{ id: guidelines, task: { id: task.id } }]);
    expect(await one(sql`SELECT task_id FROM files WHERE id = ${mockup}`)).toBeNull();
    for (const other of [await file("floor-plan.pdf"), await file("sprint-notes.txt")]) {
      expect(firstError(await demo.gql(EDI_TASK, { id: task.id, files: [other] }))).toBe(
        "File not found",
      );
    }
  });

  it.each([
    ["in another team's space", () => ({ project: ids.ops }), "Project not found"],
    ["in a space the caller is not in", () => ({ project: ids.marketing }), "Project not found"],
    [
      "with another space's state",
      async () => ({ stateProject: await stateOf(ids.marketing, "To Do") }),
      "State not found",
    ],
    ["with another space's tag", () => ({ tags: [ids.content] }), "Tag not found"],
    ["with another space's tag as its list", () => ({ sprint: ids.content }), "Tag not found"],
    ["assigned to someone outside the space", () => ({ users: [ids.robin] }), "User not found"],
    [
      "under a parent in another space",
      () => ({ parentTask: ids.marketingTask }),
      "Task not found",
    ],
    [
      "under another team's task",
      () => ({ parentTask: ids.opsTask, project: undefined }),
      "Task not found",
    ],
    ["with a priority out of range", () => ({ priority: 7 }), "Priority must be 0, 1, 2 or 3"],
    ["with a colour that is not hex", () => ({ color: "red" }), "Invalid colour"],
  ])("refuses a task %s", async (_what, vars, message) => {
    const before = await tally(sql`SELECT COUNT(*) FROM tasks`);
    const answer = await sam.gql(SET_TASK, { name: "Nope", project: ids.web, ...(await vars()) });
    expect(firstError(answer)).toBe(message);
    expect(await tally(sql`SELECT COUNT(*) FROM tasks`)).toBe(before);
  });
});

describe("creating tasks at the same time", () => {
  it("gives each its own number in the space", async () => {
    const { space } = await boardSpace("Rush hour");
    const created = await Promise.all(
      [demo, alex, demo, alex, demo, alex].map((who, index) =>
        ok(who, SET_TASK, { name: `Rush ${index}`, project: space }),
      ),
    );
    expect(created.map((task) => Number(task.idCode)).sort((x, y) => x - y)).toEqual([
      1, 2, 3, 4, 5, 6,
    ]);
  });
});

describe("editing a task", () => {
  let task: Task;
  beforeAll(async () => {
    task = await ok(demo, SET_TASK, {
      name: "Edit me",
      project: ids.web,
      users: [ids.demo],
      tags: [ids.design],
      priority: 1,
      deadline: "2026-04-01T00:00:00.000Z",
    });
  });

  it("changes only the fields sent", async () => {
    const edited = await ok(alex, EDI_TASK, { id: task.id, priority: 3 });
    const { priority, updatedAt, ...rest } = edited;
    expect(priority).toBe(3);
    expect(updatedAt).not.toBe(task.updatedAt);
    const { priority: _p, updatedAt: _u, ...before } = task;
    expect(rest).toEqual(before);
  });

  it("clears a field sent as null, and an empty cover", async () => {
    const edited = await ok(alex, EDI_TASK, {
      id: task.id,
      deadline: null,
      sprint: null,
      cover: "",
    });
    expect(edited).toMatchObject({ deadline: null, sprint: null, name: "Edit me", priority: 3 });
  });

  it("sets completedAt on entering the completed column and clears it on leaving", async () => {
    const done = await ok(demo, EDI_TASK, {
      id: task.id,
      stateProject: await stateOf(ids.web, "Completed"),
    });
    expect(done.completedAt).toEqual(expect.any(String));
    const again = await ok(demo, EDI_TASK, {
      id: task.id,
      stateProject: await stateOf(ids.web, "Completed"),
    });
    expect(again.completedAt).toBe(done.completedAt);
    const reopened = await ok(demo, EDI_TASK, {
      id: task.id,
      stateProject: await stateOf(ids.web, "In Progress"),
    });
    expect(reopened).toMatchObject({ completedAt: null, state: "In Progress" });
  });

  it("refuses to make a task a subtask of its own subtask", async () => {
    const sub = await ok(demo, SET_TASK, { name: "Child", parentTask: task.id });
    const answer = await demo.gql(EDI_TASK, { id: task.id, parentTask: sub.id });
    expect(firstError(answer)).toBe("A task cannot be its own subtask");
  });

  it("moves a task with its subtasks to another space: new numbers, matching states, old tags dropped", async () => {
    const parent = await ok(demo, SET_TASK, {
      name: "Moving",
      project: ids.web,
      users: [ids.sam],
      stateProject: await stateOf(ids.web, "In Progress"),
      tags: [ids.design],
      sprint: ids.sprint,
    });
    const child = await ok(demo, SET_TASK, { name: "Moving child", parentTask: parent.id });
    const moved = await ok(demo, EDI_TASK, { id: parent.id, project: ids.marketing });
    expect(moved).toMatchObject({
      project: { id: ids.marketing },
      stateProject: { id: await stateOf(ids.marketing, "In Progress") },
      tags: [],
      sprint: null,
    });
    expect(moved.idCode).not.toBe(parent.idCode);
    const [stored] = await rows(
      service.inspect(),
      sql`SELECT project_id AS space, state_id AS state FROM tasks WHERE id = ${child.id}`,
    );
    expect(stored).toEqual({
      space: ids.marketing,
      state: await stateOf(ids.marketing, "Backlog"),
    });
    // sam, not in Marketing, stays assigned, and the next change of the list may keep him.
    expect(moved.users).toEqual([expect.objectContaining({ id: ids.sam })]);
    const reassigned = await ok(demo, EDI_TASK, { id: parent.id, users: [ids.sam, ids.alex] });
    expect(reassigned.users).toHaveLength(2);
    expect(firstError(await demo.gql(EDI_TASK, { id: parent.id, users: [ids.robin] }))).toBe(
      "User not found",
    );
  });

  it("refuses to move a subtask away from its parent", async () => {
    const sub = await ok(demo, SET_TASK, { name: "Stay", parentTask: task.id });
    const answer = await demo.gql(EDI_TASK, { id: sub.id, project: ids.marketing });
    expect(firstError(answer)).toBe("A subtask moves with its parent task");
  });

  it.each([
    ["another team's task", () => demo, () => ({ id: ids.opsTask }), "Task not found"],
    [
      "a task of a space the caller is not in",
      () => sam,
      () => ({ id: ids.marketingTask }),
      "Task not found",
    ],
    [
      "a move into a space the caller is not in",
      () => sam,
      () => ({ id: task.id, project: ids.marketing }),
      "Project not found",
    ],
    [
      "a move into another team's space",
      () => demo,
      () => ({ id: task.id, project: ids.ops }),
      "Project not found",
    ],
    [
      "an assignee outside the space",
      () => demo,
      () => ({ id: task.id, users: [ids.robin] }),
      "User not found",
    ],
  ])("refuses %s", async (_what, who, vars, message) => {
    const answer = await who().gql(EDI_TASK, { name: "Hijacked", ...vars() });
    expect(firstError(answer)).toBe(message);
    expect(await tally(sql`SELECT COUNT(*) FROM tasks WHERE name = 'Hijacked'`)).toBe(0);
  });
});

describe("duplicating, deleting and following", () => {
  it("copies a task right after its source, without its files, under the client's id", async () => {
    const source = await ok(demo, SET_TASK, {
      name: "Original",
      project: ids.web,
      users: [ids.alex],
      tags: [ids.design],
      positionSection: 5,
    });
    const copy = await ok(demo, DUPLICATE, { id: "cm4x7k2p10000duplicate001", task: source.id });
    expect(copy).toMatchObject({
      id: "cm4x7k2p10000duplicate001",
      name: "Original",
      users: source.users,
      tags: source.tags,
      files: [],
      positionSection: 5.00001,
    });
    expect(copy.idCode).toBe(String(Number(source.idCode) + 1));
    expect(firstError(await sam.gql(DUPLICATE, { task: ids.marketingTask }))).toBe(
      "Task not found",
    );
    expect(firstError(await demo.gql(DUPLICATE, { task: ids.opsTask }))).toBe("Task not found");
  });

  it.each([
    ["keeps the subtasks as top-level tasks by default", undefined, 1],
    ["keeps the subtasks with delSubtasks false", false, 1],
    ["deletes the subtasks with delSubtasks true", true, 0],
  ])("%s", async (_what, delSubtasks, kept) => {
    const parent = await ok(demo, SET_TASK, { name: "Parent", project: ids.web });
    const child = await ok(demo, SET_TASK, { name: "Kid", parentTask: parent.id });
    const grandchild = await ok(demo, SET_TASK, { name: "Grandkid", parentTask: child.id });
    const answer = await ok(demo, DEL_TASK, { task: parent.id, delSubtasks });
    expect(answer).toEqual({ id: parent.id, parentTask: null });
    const left = (id: string) => tally(sql`SELECT COUNT(*) FROM tasks WHERE id = ${id}`);
    expect([await left(parent.id), await left(child.id), await left(grandchild.id)]).toEqual([
      0,
      kept,
      kept,
    ]);
    if (kept) {
      const parentOf = (id: string) => one(sql`SELECT parent_task_id FROM tasks WHERE id = ${id}`);
      expect(await parentOf(child.id)).toBeNull();
      expect(await parentOf(grandchild.id)).toBe(child.id);
    }
  });

  it("answers a deleted subtask with its parent", async () => {
    const parent = await ok(demo, SET_TASK, { name: "P", project: ids.web });
    const child = await ok(demo, SET_TASK, { name: "C", parentTask: parent.id });
    expect(await ok(demo, DEL_TASK, { task: child.id })).toEqual({
      id: child.id,
      parentTask: { id: parent.id },
    });
  });

  it.each([
    ["another team's task", () => demo, () => ids.opsTask],
    ["a task of a space the caller is not in", () => sam, () => ids.marketingTask],
  ])("refuses to delete %s", async (_what, who, task) => {
    expect(firstError(await who().gql(DEL_TASK, { task: task(), delSubtasks: true }))).toBe(
      "Task not found",
    );
    expect(await tally(sql`SELECT COUNT(*) FROM tasks WHERE id = ${task()}`)).toBe(1);
  });

  it("lets a member follow and unfollow, while assignees keep following", async () => {
    const task = await ok(demo, SET_TASK, { name: "Watch", project: ids.web, users: [ids.alex] });
    const followed = await ok(sam, FOLLOW, { task: task.id });
    expect(followed.followers).toEqual(expect.arrayContaining([{ id: ids.sam }, { id: ids.alex }]));
    const unfollowed = await ok(sam, UNFOLLOW, { task: task.id });
    expect(unfollowed.followers).toEqual([{ id: ids.alex }]);
    expect((await ok(alex, UNFOLLOW, { task: task.id })).followers).toEqual([{ id: ids.alex }]);
    expect(firstError(await sam.gql(FOLLOW, { task: ids.marketingTask }))).toBe("Task not found");
    expect(firstError(await robin.gql(FOLLOW, { task: task.id }))).toBe("Task not found");
  });
});

describe("repeating tasks", () => {
  it.each([
    ["2026-01-10T09:00:00.000Z", "days", 3, "2026-01-13T09:00:00.000Z"],
    ["2026-01-10T09:00:00.000Z", "Weekly", 2, "2026-01-24T09:00:00.000Z"],
    ["2026-01-31T09:00:00.000Z", "Monthly", 1, "2026-02-28T09:00:00.000Z"],
    ["2024-02-29T09:00:00.000Z", "Yearly", 1, "2025-02-28T09:00:00.000Z"],
    ["2026-01-10T09:00:00.000Z", "hourly", 1, null],
    ["2026-01-10T09:00:00.000Z", "days", 0, null],
  ])("steps %s by %s x%i to %s", (from, frequency, amount, expected) => {
    expect(addInterval(new Date(from), frequency, amount)?.toISOString() ?? null).toBe(expected);
  });

  it("makes the next occurrence once when a repeating task is completed", async () => {
    const SET_REPEATING = `mutation SetTask($name: String!, $project: ID, $users: [ID!],
      $deadline: DateTime, $recurrentFrequency: String, $recurrentAmount: Int) {
      setTask(name: $name, project: $project, users: $users, deadline: $deadline,
        recurrentFrequency: $recurrentFrequency, recurrentAmount: $recurrentAmount) { id }
    }`;
    const task = await ok(demo, SET_REPEATING, {
      name: "Water the plants",
      project: ids.web,
      users: [ids.alex],
      deadline: "2026-01-10T09:00:00.000Z",
      recurrentFrequency: "Weekly",
      recurrentAmount: 2,
    });
    const occurrences = () =>
      rows(
        service.inspect(),
        sql`SELECT deadline, state, recurrent_frequency AS frequency,
          CASE WHEN completed_at IS NOT NULL THEN 1 ELSE 0 END AS done
          FROM tasks WHERE name = 'Water the plants' ORDER BY deadline`,
      );
    await ok(demo, EDI_TASK, { id: task.id, stateProject: await stateOf(ids.web, "Completed") });
    await ok(demo, EDI_TASK, { id: task.id, stateProject: await stateOf(ids.web, "To Do") });
    await ok(demo, EDI_TASK, { id: task.id, stateProject: await stateOf(ids.web, "Completed") });
    expect(await occurrences()).toEqual([
      { deadline: "2026-01-10T09:00:00.000Z", state: "Completed", frequency: null, done: 1 },
      { deadline: "2026-01-24T09:00:00.000Z", state: "Backlog", frequency: "Weekly", done: 0 },
    ]);
  });
});

describe("reading tasks", () => {
  it("lists the tasks of the caller's spaces in the current team, and refuses other spaces", async () => {
    const all = (await demo.gql(GET_TASKS)).data?.getTasks as { project: { id: string } }[];
    const spaces = new Set(all.map((task) => task.project.id));
    expect(spaces.has(ids.web) && spaces.has(ids.marketing)).toBe(true);
    expect(spaces.has(ids.ops)).toBe(false);
    const samAll = (await sam.gql(GET_TASKS)).data?.getTasks as { project: { id: string } }[];
    expect(samAll.some((task) => task.project.id === ids.marketing)).toBe(false);
    expect(firstError(await sam.gql(GET_TASKS, { project: ids.marketing }))).toBe(
      "Project not found",
    );
    expect(firstError(await demo.gql(GET_TASKS, { project: ids.ops }))).toBe("Project not found");
  });

  it("answers one task to a member of its space only", async () => {
    expect((await demo.gql(GET_TASK, { id: ids.marketingTask })).data?.getTask).toEqual({
      id: ids.marketingTask,
      name: expect.any(String),
    });
    for (const [who, id] of [
      [sam, ids.marketingTask],
      [demo, ids.opsTask],
      [robin, ids.marketingTask],
    ] as const) {
      expect(firstError(await who.gql(GET_TASK, { id }))).toBe("Task not found");
    }
  });
});

describe("every task, space and tag operation", () => {
  const FORGED = "0123456789abcdef01234567";
  const ROWS: [string, string, Record<string, unknown>, string][] = [
    ["getTasks", GET_TASKS, { project: FORGED }, "Project not found"],
    ["getTask", GET_TASK, { id: FORGED }, "Task not found"],
    ["setTask", SET_TASK, { name: "x", project: FORGED }, "Project not found"],
    ["ediTask", EDI_TASK, { id: FORGED, name: "x" }, "Task not found"],
    ["duplicateTask", DUPLICATE, { task: FORGED }, "Task not found"],
    ["delTask", DEL_TASK, { task: FORGED }, "Task not found"],
    ["followTask", FOLLOW, { task: FORGED }, "Task not found"],
    ["unfollowTask", UNFOLLOW, { task: FORGED }, "Task not found"],
    ["ediProject", EDI_PROJECT, { id: FORGED, users: [] }, "Project not found"],
    [
      "delProject",
      "mutation($id: ID!) { delProject(project: $id) { id } }",
      { id: FORGED },
      "Project not found",
    ],
    [
      "ediTag",
      'mutation($id: ID!) { ediTag(id: $id, name: "x") { id } }',
      { id: FORGED },
      "Tag not found",
    ],
    ["delTag", "mutation($id: ID!) { delTag(id: $id) { id } }", { id: FORGED }, "Tag not found"],
    ["getStatesProject", GET_STATES, { project: FORGED }, "Project not found"],
    ["createState", CREATE_STATE, { value: "x", project: FORGED }, "Project not found"],
    ["updateState", UPDATE_STATE, { state: FORGED, value: "x" }, "State not found"],
    ["deleteState", DELETE_STATE, { state: FORGED }, "State not found"],
    ["updateStates", UPDATE_STATES, { ids: [FORGED], positions: [1] }, "State not found"],
    [
      "updateTaskPositions",
      UPDATE_TASK_POSITIONS,
      { field: "positionSection", ids: [FORGED], positions: [1] },
      "Task not found",
    ],
    [
      "updateSubtaskPosition",
      UPDATE_SUBTASK_POSITION,
      { task: FORGED, position: 1 },
      "Task not found",
    ],
    [
      "addTimeEntry",
      ADD_TIME_ENTRY,
      { id: FORGED, task: FORGED, duration: 60, startTime: "2026-01-01T09:00:00.000Z" },
      "Task not found",
    ],
    ["removeTimeEntry", REMOVE_TIME_ENTRY, { id: FORGED }, "Time entry not found"],
  ];

  it.each(ROWS)("%s refuses a caller without a session", async (_name, query, variables) => {
    const answer = await new TestClient(service.api).gql(query, variables);
    expect(firstError(answer)).toBe("No access token");
  });

  it.each(ROWS)(
    "%s answers a forged id like a missing record",
    async (_name, query, variables, error) => {
      expect(firstError(await demo.gql(query, variables))).toBe(error);
    },
  );
});

describe("task events", () => {
  let sockets: Sockets;
  beforeAll(() => {
    sockets = new Sockets(service.api);
  });
  afterAll(() => sockets.closeAll());

  const nameOf = async (sub: Events<LiveResult>) => {
    const result = await sub.next();
    expect(result.errors).toBeUndefined();
    return (result.data?.subTask as { name: string }).name;
  };

  it("reaches the members of the task's space, the writer's other session included, and no one else", async () => {
    const demoElsewhere = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
    const subs = {
      demo: subscribe(sockets.open(demoElsewhere), SUB_TASK, { team: ids.demoTeam }),
      alex: subscribe(sockets.open(alex), SUB_TASK, { team: ids.demoTeam }),
      sam: subscribe(sockets.open(sam), SUB_TASK, { team: ids.demoTeam }),
    };
    const webTask = await ok(demo, SET_TASK, { name: "Web 0", project: ids.web });
    let round = 0;
    await whenListening(Object.values(subs), () =>
      ok(demo, EDI_TASK, { id: webTask.id, name: `Web ${++round}` }),
    );

    // A marketing change reaches demo and alex; sam (not in Marketing) gets only the later web change.
    await ok(demo, EDI_TASK, { id: ids.marketingTask, name: "Newsletter plan" });
    await ok(alex, EDI_TASK, { id: webTask.id, name: "Web final" });
    expect(await nameOf(subs.demo)).toBe("Newsletter plan");
    expect(await nameOf(subs.alex)).toBe("Newsletter plan");
    expect(await nameOf(subs.sam)).toBe("Web final");
    expect(await nameOf(subs.alex)).toBe("Web final");

    // Removed from the space, sam stops getting its tasks at once.
    await ok(demo, EDI_PROJECT, { id: ids.web, users: [ids.demo, ids.alex] });
    await ok(demo, EDI_TASK, { id: webTask.id, name: "After sam left" });
    const samPersonal = await ok(sam, SET_TASK, { name: "Sam's own" });
    expect(samPersonal.name).toBe("Sam's own");
    expect(await nameOf(subs.sam)).toBe("Sam's own");
    await ok(demo, EDI_PROJECT, { id: ids.web, users: [ids.demo, ids.alex, ids.sam] });
    for (const sub of Object.values(subs)) sub.dispose();
  });

  it.each([
    ["another team's id", () => robin, () => ids.demoTeam],
    ["a team id the subscriber is not in", () => demo, () => ids.northwind],
  ])("refuses a subscription with %s", async (_what, who, team) => {
    const sub = subscribe(sockets.open(who()), SUB_TASK, { team: team() });
    const result = await sub.next();
    expect(result.data ?? null).toBeNull();
    expect(result.errors?.[0]?.message).toBe("Team not found");
  });
});

/** A new space of demo's with alex in it, and its states in board order. */
async function boardSpace(name: string) {
  const space = (await ok(demo, SET_PROJECT, { name, users: [ids.alex] })).id;
  const states = await ok<State[]>(demo, GET_STATES, { project: space });
  const state = (value: string) => states.find((s) => s.value === value)!.id;
  return { space, states, state };
}

const entry = (fields: Record<string, unknown>) => ({
  duration: 60,
  startTime: "2026-02-01T09:00:00.000Z",
  ...fields,
});

describe("refusals", () => {
  const board = { space: "", task: "", first: "", entry: "cm4x7k2p10000usedentry001" };
  beforeAll(async () => {
    const { space, states } = await boardSpace("Refusals");
    const task = await ok(demo, SET_TASK, { name: "Kept", project: space });
    Object.assign(board, { space, task: task.id, first: states[0].id });
    await ok(demo, ADD_TIME_ENTRY, entry({ id: board.entry, task: task.id }));
  });

  type Request = [string, Record<string, unknown>];
  const CASES: [string, () => Request | Promise<Request>, string][] = [
    [
      "a task named only spaces",
      () => [SET_TASK, { name: "  ", project: board.space }],
      "Task name cannot be empty",
    ],
    [
      "a task renamed to blanks",
      () => [EDI_TASK, { id: board.task, name: " \t " }],
      "Task name cannot be empty",
    ],
    [
      "a task's state taken away",
      () => [EDI_TASK, { id: board.task, stateProject: null }],
      "A task needs a state",
    ],
    [
      "a state without a name",
      () => [CREATE_STATE, { project: board.space }],
      "State name cannot be empty",
    ],
    [
      "a state named only spaces",
      () => [CREATE_STATE, { value: " ", project: board.space }],
      "State name cannot be empty",
    ],
    [
      "a state renamed to blanks",
      () => [UPDATE_STATE, { state: board.first, value: "  " }],
      "State name cannot be empty",
    ],
    [
      "state icon 0",
      () => [UPDATE_STATE, { state: board.first, icon: 0 }],
      "A state icon is a number from 1 to 12",
    ],
    [
      "state icon 13",
      () => [UPDATE_STATE, { state: board.first, icon: 13 }],
      "A state icon is a number from 1 to 12",
    ],
    [
      "state positions that do not pair up",
      () => [UPDATE_STATES, { ids: [board.first, board.first], positions: [1] }],
      "Every id needs one position",
    ],
    [
      "states of two spaces ordered together",
      async () => [
        UPDATE_STATES,
        { ids: [board.first, await stateOf(ids.web, "To Do")], positions: [1, 2] },
      ],
      "Only states of one space can be ordered together",
    ],
    [
      "a position field that is not a board's",
      () => [UPDATE_TASK_POSITIONS, { field: "userPosition", ids: [board.task], positions: [1] }],
      "Unknown position field",
    ],
    [
      "task positions that do not pair up",
      () => [UPDATE_TASK_POSITIONS, { field: "positionSection", ids: [board.task], positions: [] }],
      "Every id needs one position",
    ],
    [
      "tasks of two spaces ordered together",
      async () => [
        UPDATE_TASK_POSITIONS,
        {
          field: "positionSection",
          ids: [board.task, await taskNamed("Set up analytics")],
          positions: [1, 2],
        },
      ],
      "Only tasks of one space can be ordered together",
    ],
    [
      "a time entry of 0 seconds",
      () => [
        ADD_TIME_ENTRY,
        entry({ id: "cm4x7k2p10000zeroentry001", task: board.task, duration: 0 }),
      ],
      "A time entry lasts a whole number of seconds above 0",
    ],
    [
      "a time entry of negative seconds",
      () => [
        ADD_TIME_ENTRY,
        entry({ id: "cm4x7k2p10000zeroentry002", task: board.task, duration: -30 }),
      ],
      "A time entry lasts a whole number of seconds above 0",
    ],
    [
      "a time entry under a used id",
      () => [ADD_TIME_ENTRY, entry({ id: board.entry, task: board.task })],
      "A record with this id already exists",
    ],
    [
      "a time entry id no client makes",
      () => [ADD_TIME_ENTRY, entry({ id: "entry-1", task: board.task })],
      "Invalid id",
    ],
  ];

  it.each(CASES)("refuses %s and writes nothing", async (_what, request, message) => {
    const [query, variables] = await request();
    const before = await written();
    expect(firstError(await demo.gql(query, variables))).toBe(message);
    expect(await written()).toEqual(before);
  });

  it("accepts an edit that leaves the state and name out", async () => {
    const edited = await ok(demo, EDI_TASK, { id: board.task, priority: 2 });
    expect(edited).toMatchObject({ name: "Kept", stateProject: { id: board.first } });
  });
});

describe("another space's or team's records in the new operations", () => {
  const other = { opsState: "", marketingState: "", opsEntry: "", marketingEntry: "" };
  beforeAll(async () => {
    other.opsState = await stateOf(ids.ops, "To Do");
    other.marketingState = await stateOf(ids.marketing, "To Do");
    const robin = await signedIn(service.api, EMAILS.robin, DEMO_PASSWORD);
    other.opsEntry = (
      await ok(robin, ADD_TIME_ENTRY, entry({ id: "cm4x7k2p10000opsentry0001", task: ids.opsTask }))
    ).id;
    other.marketingEntry = (
      await ok(
        demo,
        ADD_TIME_ENTRY,
        entry({ id: "cm4x7k2p10000mktentry0001", task: ids.marketingTask }),
      )
    ).id;
  });

  // Each operation by demo on the other team's record, and by sam on Marketing's.
  const ROWS: [
    string,
    string,
    (space: string, state: string, task: string, entry: string) => Record<string, unknown>,
    string,
  ][] = [
    ["getStatesProject", GET_STATES, (project) => ({ project }), "Project not found"],
    ["createState", CREATE_STATE, (project) => ({ project, value: "Mine" }), "Project not found"],
    [
      "updateState",
      UPDATE_STATE,
      (_p, state) => ({ state, value: "Mine", icon: 2 }),
      "State not found",
    ],
    ["deleteState", DELETE_STATE, (_p, state) => ({ state }), "State not found"],
    [
      "updateStates",
      UPDATE_STATES,
      (_p, state) => ({ ids: [state], positions: [9] }),
      "State not found",
    ],
    [
      "updateTaskPositions",
      UPDATE_TASK_POSITIONS,
      (_p, _s, task) => ({ field: "positionAsignee", ids: [task], positions: [9] }),
      "Task not found",
    ],
    [
      "updateSubtaskPosition",
      UPDATE_SUBTASK_POSITION,
      (_p, _s, task) => ({ task, position: 9 }),
      "Task not found",
    ],
    [
      "addTimeEntry",
      ADD_TIME_ENTRY,
      (_p, _s, task) => entry({ id: "cm4x7k2p10000stolenentry1", task }),
      "Task not found",
    ],
    ["removeTimeEntry", REMOVE_TIME_ENTRY, (_p, _s, _t, id) => ({ id }), "Time entry not found"],
  ];

  it.each(ROWS)(
    "%s answers another team's record as not found",
    async (_name, query, vars, message) => {
      const before = await written();
      const answer = await demo.gql(
        query,
        vars(ids.ops, other.opsState, ids.opsTask, other.opsEntry),
      );
      expect(firstError(answer)).toBe(message);
      expect(await written()).toEqual(before);
    },
  );

  it.each(ROWS)(
    "%s answers a space the caller is not in as not found",
    async (_name, query, vars, message) => {
      const before = await written();
      const answer = await sam.gql(
        query,
        vars(ids.marketing, other.marketingState, ids.marketingTask, other.marketingEntry),
      );
      expect(firstError(answer)).toBe(message);
      expect(await written()).toEqual(before);
    },
  );
});

describe("task states", () => {
  it("lists a space's states by position and adds new ones after the last, each its own icon", async () => {
    const { space, states } = await boardSpace("Columns");
    expect(states.map((s) => [s.value, s.position])).toEqual([
      ["Backlog", 1],
      ["To Do", 2],
      ["In Progress", 3],
      ["Completed", 4],
    ]);
    expect(await ok(alex, CREATE_STATE, { value: " Review ", project: space })).toMatchObject({
      value: "Review",
      position: 5,
      icon: 5,
    });
    expect(
      await ok(alex, CREATE_STATE, { value: "Later", project: space, position: 9 }),
    ).toMatchObject({
      position: 9,
      icon: 6,
    });
    const listed = await ok<State[]>(alex, GET_STATES, { project: space });
    expect(listed.map((s) => s.value)).toEqual([
      "Backlog",
      "To Do",
      "In Progress",
      "Completed",
      "Review",
      "Later",
    ]);
  });

  it("renames and re-icons a state, and its tasks carry the new label", async () => {
    const { space, state } = await boardSpace("Renames");
    const task = await ok(demo, SET_TASK, {
      name: "Under review",
      project: space,
      stateProject: state("To Do"),
    });
    expect(await ok(alex, UPDATE_STATE, { state: state("To Do"), value: " Review " })).toEqual({
      id: state("To Do"),
      value: "Review",
      position: 2,
      icon: 1,
    });
    expect(await ok(alex, UPDATE_STATE, { state: state("To Do"), icon: 12 })).toMatchObject({
      value: "Review",
      icon: 12,
    });
    expect(await ok(demo, TASK_STATE, { id: task.id })).toEqual({
      state: "Review",
      completedAt: null,
      stateProject: { id: state("To Do"), value: "Review", icon: 12 },
    });
  });

  it("orders the columns as sent: the third moved to the front", async () => {
    const { space, states } = await boardSpace("Reorder");
    const [a, b, c, d] = states.map((s) => s.id);
    expect(await ok(demo, UPDATE_STATES, { ids: [c, a, b, d], positions: [1, 2, 3, 4] })).toBe(
      true,
    );
    const listed = await ok<State[]>(alex, GET_STATES, { project: space });
    expect(listed.map((s) => [s.id, s.position])).toEqual([
      [c, 1],
      [a, 2],
      [b, 3],
      [d, 4],
    ]);
  });

  it("moves a deleted state's tasks to the first remaining state, and keeps the last state", async () => {
    const { space, state, states } = await boardSpace("Deletions");
    const moving = [
      await ok(demo, SET_TASK, {
        name: "Moving 1",
        project: space,
        stateProject: state("In Progress"),
      }),
      await ok(demo, SET_TASK, {
        name: "Moving 2",
        project: space,
        stateProject: state("In Progress"),
      }),
    ];
    await ok(demo, UPDATE_STATES, { ids: [state("To Do"), state("Backlog")], positions: [1, 2] });
    expect(await ok(alex, DELETE_STATE, { state: state("In Progress") })).toEqual(
      states.find((s) => s.value === "In Progress"),
    );
    for (const task of moving) {
      expect(await ok(demo, TASK_STATE, { id: task.id })).toMatchObject({
        state: "To Do",
        stateProject: { id: state("To Do") },
      });
    }
    await ok(demo, DELETE_STATE, { state: state("Backlog") });
    await ok(demo, DELETE_STATE, { state: state("Completed") });
    const before = await written();
    expect(firstError(await demo.gql(DELETE_STATE, { state: state("To Do") }))).toBe(
      "A space needs at least one state",
    );
    expect(await written()).toEqual(before);
    expect(
      await tally(sql`SELECT COUNT(*) FROM tasks WHERE project_id = ${space} AND state_id IS NULL`),
    ).toBe(0);
  });

  it("keeps completion to one rule: the state named completed in any case, else the last", async () => {
    const { space, state } = await boardSpace("Completion");
    const completedAt = async (task: Task) =>
      (await ok(demo, TASK_STATE, { id: task.id })).completedAt;
    const done = await ok(demo, SET_TASK, {
      name: "Done",
      project: space,
      stateProject: state("Completed"),
    });
    const open = await ok(demo, SET_TASK, {
      name: "Open",
      project: space,
      stateProject: state("In Progress"),
    });
    expect([done.completedAt, open.completedAt]).toEqual([expect.any(String), null]);

    // Without a "Completed" column the last one counts: In Progress.
    await ok(demo, DELETE_STATE, { state: state("Completed") });
    expect([await completedAt(done), await completedAt(open)]).toEqual([null, expect.any(String)]);

    // A new last column takes over.
    const later = await ok<State>(demo, CREATE_STATE, { value: "Later", project: space });
    expect(await completedAt(open)).toBeNull();

    // A column named "COMPLETED" wins over the last one, wherever it stands.
    await ok(demo, UPDATE_STATE, { state: state("Backlog"), value: "COMPLETED" });
    expect([await completedAt(done), await completedAt(open)]).toEqual([expect.any(String), null]);
    expect(
      (await ok(demo, EDI_TASK, { id: open.id, stateProject: later.id })).completedAt,
    ).toBeNull();
    expect(
      (await ok(demo, EDI_TASK, { id: open.id, stateProject: state("Backlog") })).completedAt,
    ).toEqual(expect.any(String));
  });
});

describe("board and subtask order", () => {
  const positionsOf = async (taskIds: string[]) =>
    Object.fromEntries(
      (
        await rows<{ id: string; section: number; assignee: number; duedate: number; sub: number }>(
          service.inspect(),
          sql`SELECT id, position_section AS section, position_asignee AS assignee,
            position_duedate AS duedate, user_position AS sub FROM tasks
            WHERE id IN (${sql.join(taskIds)})`,
        )
      ).map(({ id, ...positions }) => [id, positions]),
    );

  it("sets one board position field of the tasks sent, pairwise", async () => {
    const { space } = await boardSpace("Positions");
    const created: Task[] = [];
    for (const [index, name] of ["A", "B", "C"].entries()) {
      created.push(await ok(demo, SET_TASK, { name, project: space, positionSection: index + 1 }));
    }
    const [a, b, c] = created;
    const before = await positionsOf([a.id, b.id, c.id]);
    const answer = await ok(alex, UPDATE_TASK_POSITIONS, {
      field: "positionSection",
      ids: [c.id, a.id, b.id],
      positions: [1, 2, 3],
    });
    expect(answer).toBe(true);
    await ok(alex, UPDATE_TASK_POSITIONS, {
      field: "positionDuedate",
      ids: [b.id],
      positions: [0.5],
    });
    expect(await positionsOf([a.id, b.id, c.id])).toEqual({
      [c.id]: { ...before[c.id], section: 1 },
      [a.id]: { ...before[a.id], section: 2 },
      [b.id]: { ...before[b.id], section: 3, duedate: 0.5 },
    });
  });

  /** A parent with three subtasks, at 1, 2 and 3. */
  async function family(name: string) {
    const parent = await ok(demo, SET_TASK, { name, project: ids.web });
    const kids: string[] = [];
    for (const kid of ["X", "Y", "Z"]) {
      kids.push((await ok(demo, SET_TASK, { name: `${name} ${kid}`, parentTask: parent.id })).id);
    }
    const order = async () =>
      (
        await rows<{ id: string; sub: number }>(
          service.inspect(),
          sql`SELECT id, user_position AS sub FROM tasks WHERE parent_task_id = ${parent.id}
            ORDER BY user_position, created_at`,
        )
      ).map(({ id, sub }) => ({ id, sub }));
    return { kids, order };
  }

  it("moves only the dropped subtask while there is room, and re-spreads 1, 2, 3 when there is not", async () => {
    const { kids, order } = await family("Spread");
    const [x, y, z] = kids;
    expect((await order()).map((kid) => kid.sub)).toEqual([1, 2, 3]);
    expect(await ok(alex, UPDATE_SUBTASK_POSITION, { task: z, position: 1.5 })).toBe(true);
    expect(await order()).toEqual([
      { id: x, sub: 1 },
      { id: z, sub: 1.5 },
      { id: y, sub: 2 },
    ]);
    // Closer than 1e-6 to z: all three get fresh places, x right after z.
    await ok(alex, UPDATE_SUBTASK_POSITION, { task: x, position: 1.5 + 5e-7 });
    expect(await order()).toEqual([
      { id: z, sub: 1 },
      { id: x, sub: 2 },
      { id: y, sub: 3 },
    ]);
  });

  it("keeps the dropped order through 60 drops into one gap", async () => {
    const { order } = await family("Gap");
    let spreads = 0;
    for (let drop = 0; drop < 60; drop++) {
      const [first, second, third] = await order();
      await ok(demo, UPDATE_SUBTASK_POSITION, {
        task: third.id,
        position: (first.sub + second.sub) / 2,
      });
      const after = await order();
      expect(after.map((kid) => kid.id)).toEqual([first.id, third.id, second.id]);
      expect(after[0].sub < after[1].sub && after[1].sub < after[2].sub).toBe(true);
      if (after.map((kid) => kid.sub).join() === "1,2,3") spreads++;
    }
    expect(spreads).toBeGreaterThan(0);
  });
});

describe("time entries", () => {
  it("records entries as the caller, sums them on the task and removes them by id", async () => {
    const task = await ok(demo, SET_TASK, { name: "Tracked", project: ids.web });
    const first = await ok(alex, ADD_TIME_ENTRY, {
      id: "cm4x7k2p10000timeentry001",
      task: task.id,
      duration: 90,
      description: "Kick-off call",
      startTime: "2026-02-02T09:00:00.000Z",
    });
    expect(first).toEqual({
      id: "cm4x7k2p10000timeentry001",
      duration: 90,
      description: "Kick-off call",
      startTime: "2026-02-02T09:00:00.000Z",
      createdAt: expect.any(String),
      user: { id: ids.alex, firstname: expect.any(String) },
      task: { id: task.id },
    });
    await ok(sam, ADD_TIME_ENTRY, {
      id: "cm4x7k2p10000timeentry002",
      task: task.id,
      duration: 3600,
      startTime: "2026-02-01T09:00:00.000Z",
    });
    const times = `query GetTask($id: ID!) {
      getTask(id: $id) { totalTrackedTime trackingTimes { id duration description user { id } } } }`;
    expect(await ok(demo, times, { id: task.id })).toEqual({
      totalTrackedTime: 3690,
      trackingTimes: [
        {
          id: "cm4x7k2p10000timeentry002",
          duration: 3600,
          description: null,
          user: { id: ids.sam },
        },
        {
          id: "cm4x7k2p10000timeentry001",
          duration: 90,
          description: "Kick-off call",
          user: { id: ids.alex },
        },
      ],
    });
    // Any member of the space may correct the task's entries.
    expect(await ok(demo, REMOVE_TIME_ENTRY, { id: first.id })).toEqual({ id: first.id });
    expect(await ok(demo, times, { id: task.id })).toMatchObject({
      totalTrackedTime: 3600,
      trackingTimes: [{ id: "cm4x7k2p10000timeentry002" }],
    });
    expect(firstError(await demo.gql(REMOVE_TIME_ENTRY, { id: first.id }))).toBe(
      "Time entry not found",
    );
  });
});

describe("a live board", () => {
  let sockets: Sockets;
  beforeAll(() => {
    sockets = new Sockets(service.api);
  });
  afterAll(() => sockets.closeAll());

  type Live = {
    id: string;
    name: string | null;
    project: { id: string } | null;
    stateProject: { id: string } | null;
  };
  const of = (result: LiveResult) => result.data?.subTask as Live;
  const about =
    (id: string, test: (task: Live) => boolean = () => true) =>
    (result: LiveResult) =>
      of(result)?.id === id && test(of(result));
  const gone = (id: string) => ({ id, name: null, project: null, stateProject: null });

  it("takes a task off the boards of members who can no longer see it: moved away or deleted", async () => {
    const subs = {
      alex: subscribe(sockets.open(alex), SUB_TASK, { team: ids.demoTeam }),
      sam: subscribe(sockets.open(sam), SUB_TASK, { team: ids.demoTeam }),
    };
    const marker = await ok(demo, SET_TASK, { name: "Marker", project: ids.web });
    await whenListening(Object.values(subs), () =>
      ok(demo, EDI_TASK, { id: marker.id, name: "Marker" }),
    );

    const leaving = await ok(demo, SET_TASK, { name: "Leaving", project: ids.web });
    const child = await ok(demo, SET_TASK, { name: "Leaving child", parentTask: leaving.id });
    await ok(demo, EDI_TASK, { id: leaving.id, project: ids.marketing });
    // sam is not in Marketing: the task and its subtask leave his board, showing nothing of themselves.
    for (const id of [leaving.id, child.id]) {
      expect(of(await subs.sam.until(about(id, (task) => task.project === null)))).toEqual(
        gone(id),
      );
    }
    const moved = of(
      await subs.alex.until(about(leaving.id, (task) => task.project?.id === ids.marketing)),
    );
    expect(moved).toMatchObject({ name: "Leaving", stateProject: { id: expect.any(String) } });

    // Deleted in Marketing: alex is told; sam, who no longer saw it, is not.
    const heardBySam = subs.sam.received.length;
    await ok(demo, DEL_TASK, { task: leaving.id, delSubtasks: true });
    for (const id of [leaving.id, child.id]) {
      expect(of(await subs.alex.until(about(id, (task) => task.project === null)))).toEqual(
        gone(id),
      );
    }
    const deletedInWeb = await ok(demo, SET_TASK, { name: "Short-lived", project: ids.web });
    await ok(demo, DEL_TASK, { task: deletedInWeb.id });
    for (const sub of Object.values(subs)) {
      expect(of(await sub.until(about(deletedInWeb.id, (task) => task.project === null)))).toEqual(
        gone(deletedInWeb.id),
      );
    }
    const samLater = subs.sam.received.slice(heardBySam).map((result) => of(result).id);
    expect(samLater).not.toContain(leaving.id);
    expect(samLater).not.toContain(child.id);
    for (const sub of Object.values(subs)) sub.dispose();
  });

  it("announces state changes on the space's channel, and the tasks they move as tasks", async () => {
    const { space, state } = await boardSpace("Live states");
    const task = await ok(demo, SET_TASK, {
      name: "Carried",
      project: space,
      stateProject: state("To Do"),
    });
    const spaces = subscribe(sockets.open(alex), SUB_PROJECT);
    const tasks = subscribe(sockets.open(alex), SUB_TASK, { team: ids.demoTeam });
    await whenListening([spaces], () => ok(demo, UPDATE_STATE, { state: state("To Do"), icon: 4 }));
    await whenListening([tasks], () => ok(demo, EDI_TASK, { id: task.id, priority: 1 }));

    await ok(demo, DELETE_STATE, { state: state("To Do") });
    expect((await spaces.next()).data?.subProject).toEqual({ id: space });
    expect(
      of(await tasks.until(about(task.id, (t) => t.stateProject?.id === state("Backlog")))),
    ).toMatchObject({
      project: { id: space },
    });
    await ok(demo, UPDATE_STATES, {
      ids: [state("Completed"), state("Backlog")],
      positions: [1, 2],
    });
    expect((await spaces.next()).data?.subProject).toEqual({ id: space });
    spaces.dispose();
    tasks.dispose();
  });
});
