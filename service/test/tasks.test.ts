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
const SUB_TASK = `subscription SubTask($team: ID!) { subTask(team: $team) { id name project { id } } }`;
const EDI_PROJECT = `mutation EdiProject($id: ID!, $users: [ID]) {
  ediProject(id: $id, users: $users) { id users { id } } }`;

type Task = Record<string, unknown> & { id: string };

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
