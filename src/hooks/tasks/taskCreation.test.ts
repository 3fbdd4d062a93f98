import { describe, expect, it } from "vitest";
import {
  agendaTaskVariables,
  dialogTaskVariables,
  quickTaskVariables,
  subtaskVariables,
  type QuickTaskInput,
} from "./taskCreation";

const STATES = [
  { id: "doing", position: 2 },
  { id: "todo", position: 1 },
];
const positioned = (section: number, asignee: number, duedate: number) => ({
  positionSection: section,
  positionAsignee: asignee,
  positionDuedate: duedate,
});
const GROUP_TASKS = [positioned(3, 1, 8), positioned(5, 2, 1)];
const AFTER_GROUP = { positionSection: 6, positionAsignee: 3, positionDuedate: 9 };
const NO_LENGTH = { hours: 0, days: 0, weeks: 0 };

describe("quick task variables", () => {
  const base = {
    id: "c1",
    name: "Write",
    color: "#FB8C72",
    states: STATES,
    project: "space1",
    userId: "me",
  };
  const common = {
    id: "c1",
    name: "Write",
    color: "#FB8C72",
    project: "space1",
    length: NO_LENGTH,
    ...AFTER_GROUP,
  };

  it.each<[string, Partial<QuickTaskInput>, Record<string, unknown>]>([
    [
      "a state column: its state, the current user, no due date",
      { group: "section", column: { id: "doing", tasks: GROUP_TASKS } },
      { stateProject: "doing", deadline: null, users: ["me"] },
    ],
    [
      "a due-date column: the first state and the column's date",
      {
        group: "duedate",
        column: { id: "later", date: "2026-03-19T04:00:00.000Z", tasks: GROUP_TASKS },
      },
      { stateProject: "todo", deadline: "2026-03-19T04:00:00.000Z", users: ["me"] },
    ],
    [
      "No Due Date: no date",
      { group: "duedate", column: { id: "unassigned", tasks: GROUP_TASKS } },
      { stateProject: "todo", deadline: null, users: ["me"] },
    ],
    [
      "an assignee column: its people",
      { group: "assignee", column: { id: "u1-u2", ids: ["u1", "u2"], tasks: GROUP_TASKS } },
      { stateProject: "todo", deadline: null, users: ["u1", "u2"] },
    ],
    [
      "No Assignees: nobody",
      { group: "assignee", column: { id: "no-assignees", ids: [], tasks: GROUP_TASKS } },
      { stateProject: "todo", deadline: null, users: [] },
    ],
    [
      "the route's list",
      { group: "section", column: { id: "doing", tasks: GROUP_TASKS }, list: "list1" },
      { stateProject: "doing", deadline: null, users: ["me"], sprint: "list1" },
    ],
    [
      'no list for "unassigned"',
      { group: "section", column: { id: "doing", tasks: GROUP_TASKS }, list: "unassigned" },
      { stateProject: "doing", deadline: null, users: ["me"] },
    ],
  ])("%s", (_case, input, expected) => {
    expect(quickTaskVariables({ ...base, ...input } as QuickTaskInput)).toEqual({
      ...common,
      ...expected,
    });
  });

  it("starts every position at 1 in an empty column", () => {
    const variables = quickTaskVariables({
      ...base,
      group: "section",
      column: { id: "doing", tasks: [] },
    });
    expect([
      variables.positionSection,
      variables.positionAsignee,
      variables.positionDuedate,
    ]).toEqual([1, 1, 1]);
  });
});

describe("task dialog variables", () => {
  it("sends the working copy with ids, positions from the space, the first state by default", () => {
    const variables = dialogTaskVariables({
      id: "c2",
      draft: {
        name: "Plan",
        deadline: new Date("2026-04-01T10:00:00.000Z"),
        priority: 0,
        length: { minutes: 30, hours: 1, days: 0, weeks: 0 },
        yjsState: "AAE=",
        sprint: { id: "list1" },
        users: [{ id: "u1" }, "u2"],
        tags: [{ id: "tag1" }],
        files: [],
      },
      spaceTasks: GROUP_TASKS,
      states: STATES,
      personalSpace: "mine",
    });
    expect(variables).toEqual({
      id: "c2",
      name: "Plan",
      deadline: "2026-04-01T10:00:00.000Z",
      priority: 0,
      length: { minutes: 30, hours: 1, days: 0, weeks: 0 },
      yjsState: "AAE=",
      sprint: "list1",
      project: "mine",
      users: ["u1", "u2"],
      tags: ["tag1"],
      files: [],
      stateProject: "todo",
      ...AFTER_GROUP,
    });
  });

  it("keeps the copy's own space and state", () => {
    const variables = dialogTaskVariables({
      id: "c2",
      draft: { name: "Plan", project: "space1", stateProject: { id: "doing" } },
      spaceTasks: [],
      states: STATES,
      personalSpace: "mine",
    });
    expect([variables.project, variables.stateProject]).toEqual(["space1", "doing"]);
  });
});

describe("subtask variables", () => {
  it("takes the parent's state, due date and space, and positions after its subtasks", () => {
    expect(
      subtaskVariables({
        id: "c3",
        name: "Step",
        color: "#34D7F8",
        parent: {
          id: "p1",
          stateProject: { id: "doing" },
          deadline: "2026-03-20T09:00:00.000Z",
          project: { id: "space1" },
        },
        siblings: GROUP_TASKS,
        userId: "me",
      }),
    ).toEqual({
      id: "c3",
      name: "Step",
      parentTask: "p1",
      stateProject: "doing",
      deadline: "2026-03-20T09:00:00.000Z",
      project: "space1",
      length: NO_LENGTH,
      users: ["me"],
      color: "#34D7F8",
      ...AFTER_GROUP,
    });
  });
});

describe("agenda task variables", () => {
  it("is due on the agenda's day, in the first state, after the first group of each grouping", () => {
    expect(
      agendaTaskVariables({
        id: "c4",
        name: "Call",
        color: "#D867C7",
        day: "2026-03-10T00:00:00.000Z",
        states: STATES,
        firstGroups: {
          section: [positioned(4, 90, 90)],
          assignee: [positioned(90, 7, 90)],
          duedate: [],
        },
        project: "space1",
        userId: "me",
      }),
    ).toEqual({
      id: "c4",
      name: "Call",
      deadline: "2026-03-10T00:00:00.000Z",
      stateProject: "todo",
      positionSection: 5,
      positionAsignee: 8,
      positionDuedate: 1,
      project: "space1",
      length: NO_LENGTH,
      users: ["me"],
      color: "#D867C7",
    });
  });
});
