import { describe, expect, it } from "vitest";
import { tasksInScope, type TaskListScope } from "./taskList";

const SPACE = "5f0000000000000000000001";
const OTHER = "5f0000000000000000000002";
const SPRINT = "5f00000000000000000000a1";
const LATER = "5f00000000000000000000a2";
const STATE = { id: "s1", icon: 1, value: "To Do" };

function task(id: string, fields: { project?: string; sprint?: string; state?: boolean } = {}) {
  return {
    id,
    stateProject: fields.state === false ? null : STATE,
    project: { id: fields.project ?? SPACE, name: "Web" },
    sprint: fields.sprint ? { id: fields.sprint } : null,
  };
}

const TASKS = [
  task("in-sprint", { sprint: SPRINT }),
  task("in-later", { sprint: LATER }),
  task("no-list"),
  task("no-state", { state: false, sprint: SPRINT }),
  task("elsewhere", { project: OTHER }),
  null,
];

describe("tasksInScope", () => {
  const cases: [string, TaskListScope, string[]][] = [
    [
      "every space keeps every task with a state",
      { space: null },
      ["in-sprint", "in-later", "no-list", "elsewhere"],
    ],
    ["a space drops another space's task", { space: SPACE }, ["in-sprint", "in-later", "no-list"]],
    ["a list id keeps only that list's tasks", { space: SPACE, list: SPRINT }, ["in-sprint"]],
    [
      '"unassigned" keeps only tasks without a list',
      { space: SPACE, list: "unassigned" },
      ["no-list"],
    ],
    ['"unassigned" across spaces', { space: null, list: "unassigned" }, ["no-list", "elsewhere"]],
    ["an unknown list id matches nothing", { space: SPACE, list: "5f00000000000000000000ff" }, []],
    [
      "an empty list value is no filter",
      { space: SPACE, list: "" },
      ["in-sprint", "in-later", "no-list"],
    ],
  ];
  it.each(cases)("%s", (_name, scope, expected) => {
    expect(tasksInScope(TASKS, scope).map((entry) => entry.id)).toEqual(expected);
  });
});
