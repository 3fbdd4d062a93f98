import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StateType, TaskGroup } from "@/js/types/views";
import { dropColumn, dropTask, type DragEnd } from "./taskDrop";

// Due dates are counted from local midnight: run in a zone that is not UTC,
// on a week that crosses the start of daylight saving time (8 March 2026).
const zone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = "America/New_York";
});
afterAll(() => {
  process.env.TZ = zone;
});

type Field = "positionSection" | "positionAsignee" | "positionDuedate";

function column(id: string, field: Field, tasks: [string, number | null][], extra = {}) {
  return {
    id,
    value: id,
    position: 1,
    icon: 1,
    ...extra,
    tasks: tasks.map(([task, position]) => ({ id: task, [field]: position })),
  } as unknown as StateType;
}

function drag(task: string, from: string, fromIndex: number, to: string, toIndex: number): DragEnd {
  return {
    draggableId: task,
    type: "task",
    source: { droppableId: from, index: fromIndex },
    destination: { droppableId: to, index: toIndex },
  };
}

const ids = (columns: StateType[]) =>
  Object.fromEntries(columns.map((c) => [c.id, (c.tasks ?? []).map((task) => task.id)]));

describe("dropTask", () => {
  const sections = [
    column("s1", "positionSection", [
      ["a", 1],
      ["b", 2],
      ["c", 3],
    ]),
    column("s2", "positionSection", [["d", 1]]),
  ];
  const people = [
    column("u1-u2", "positionAsignee", [["a", 1]], { ids: ["u1", "u2"] }),
    column("no-assignees", "positionAsignee", [["b", 4]], { ids: [] }),
    column("u3", "positionAsignee", [], { ids: ["u3"] }),
  ];
  const dueColumns = ["overdue", "today", "next7days", "later", "unassigned"];
  const dates = [
    column("today", "positionDuedate", [["a", 2]]),
    ...dueColumns.filter((id) => id !== "today").map((id) => column(id, "positionDuedate", [])),
  ];
  // Thursday 5 March 2026, 15:30 in New York (UTC-5; UTC-4 from the 8th).
  const now = new Date("2026-03-05T20:30:00.000Z");

  it.each<[string, StateType[], TaskGroup, DragEnd, Record<string, unknown>]>([
    [
      "section: into another column, after its last card",
      sections,
      "section",
      drag("a", "s1", 0, "s2", 1),
      { id: "a", positionSection: 2, stateProject: "s2" },
    ],
    [
      "section: one place down its own column, between B and C",
      sections,
      "section",
      drag("a", "s1", 0, "s1", 1),
      { id: "a", positionSection: 2.5 },
    ],
    [
      "section: to the top of another column starting at 1",
      sections,
      "section",
      drag("c", "s1", 2, "s2", 0),
      { id: "c", positionSection: 0, stateProject: "s2" },
    ],
    [
      "assignee: into No Assignees clears the assignees",
      people,
      "assignee",
      drag("a", "u1-u2", 0, "no-assignees", 0),
      { id: "a", positionAsignee: 3, users: [] },
    ],
    [
      "assignee: into a group takes its people",
      people,
      "assignee",
      drag("b", "no-assignees", 0, "u3", 0),
      { id: "b", positionAsignee: 1, users: ["u3"] },
    ],
    [
      "duedate: into overdue, the day before today 00:00",
      dates,
      "duedate",
      drag("a", "today", 0, "overdue", 0),
      { id: "a", positionDuedate: 1, deadline: "2026-03-04T05:00:00.000Z" },
    ],
    [
      "duedate: into next7days, 7 days after today 00:00 (across the clock change)",
      dates,
      "duedate",
      drag("a", "today", 0, "next7days", 0),
      { id: "a", positionDuedate: 1, deadline: "2026-03-12T04:00:00.000Z" },
    ],
    [
      "duedate: into later, 14 days after today 00:00",
      dates,
      "duedate",
      drag("a", "today", 0, "later", 0),
      { id: "a", positionDuedate: 1, deadline: "2026-03-19T04:00:00.000Z" },
    ],
    [
      "duedate: into No Due Date clears the due date",
      dates,
      "duedate",
      drag("a", "today", 0, "unassigned", 0),
      { id: "a", positionDuedate: 1, deadline: null },
    ],
    [
      "duedate: into today, today 00:00",
      [column("today", "positionDuedate", []), column("later", "positionDuedate", [["x", 7]])],
      "duedate",
      drag("x", "later", 0, "today", 0),
      { id: "x", positionDuedate: 1, deadline: "2026-03-05T05:00:00.000Z" },
    ],
  ])("%s", (_case, columns, group, result, update) => {
    const move = dropTask(columns, result, group, now);
    expect(move?.update).toEqual(update);
    expect(move?.respread).toBeNull();
  });

  it("shows the card in its new place at once, with its new position", () => {
    const move = dropTask(sections, drag("a", "s1", 0, "s2", 0), "section", now);
    expect(ids(move?.columns ?? [])).toEqual({ s1: ["b", "c"], s2: ["a", "d"] });
    expect(move?.columns[1].tasks?.[0]).toMatchObject({ id: "a", positionSection: 0 });
  });

  it.each([
    ["a drop back in place", drag("b", "s1", 1, "s1", 1)],
    ["a drop outside any list", { ...drag("b", "s1", 1, "s1", 1), destination: null }],
    ["an unknown column", drag("b", "s1", 1, "gone", 0)],
    ["a card no longer in its column", drag("zz", "s1", 1, "s2", 0)],
  ])("does nothing for %s", (_case, result) => {
    expect(dropTask(sections, result, "section", now)).toBeNull();
  });

  it("places by the whole column, not only the 15 cards shown", () => {
    const long = column(
      "s2",
      "positionSection",
      Array.from({ length: 20 }, (_, i): [string, number] => [`t${i + 1}`, i + 1]),
    );
    const move = dropTask([sections[0], long], drag("a", "s1", 0, "s2", 15), "section", now);
    expect(move?.update.positionSection).toBe(15.5);
  });

  it("numbers the destination column afresh when the new value finds no room", () => {
    const crowded = column("s2", "positionSection", [
      ["x", 5],
      ["y", 5],
      ["z", 6],
    ]);
    const move = dropTask([sections[0], crowded], drag("a", "s1", 0, "s2", 1), "section", now);
    expect(move?.update).toEqual({ id: "a", positionSection: 2, stateProject: "s2" });
    expect(move?.respread).toEqual({
      field: "positionSection",
      ids: ["x", "a", "y", "z"],
      positions: [1, 2, 3, 4],
    });
    expect(ids(move?.columns ?? []).s2).toEqual(["x", "a", "y", "z"]);
  });
});

describe("dropColumn", () => {
  const columns = ["todo", "doing", "review", "done"].map((id, index) => ({
    ...column(id, "positionSection", []),
    position: index + 1,
  }));

  it("moving the third of four columns to the front renumbers all four", () => {
    const move = dropColumn(columns, {
      draggableId: "review",
      type: "state",
      source: { droppableId: "board", index: 2 },
      destination: { droppableId: "board", index: 0 },
    });
    expect(move?.columns.map((c) => [c.id, c.position])).toEqual([
      ["review", 1],
      ["todo", 2],
      ["doing", 3],
      ["done", 4],
    ]);
    expect([move?.ids, move?.positions]).toEqual([
      ["review", "todo", "doing", "done"],
      [1, 2, 3, 4],
    ]);
  });

  it("leaves columns the client made up out of what is stored", () => {
    const made = [...columns, { ...column("extra", "positionSection", []), empty: true }];
    const move = dropColumn(made, {
      draggableId: "extra",
      type: "state",
      source: { droppableId: "board", index: 4 },
      destination: { droppableId: "board", index: 0 },
    });
    expect(move?.ids).toEqual(["todo", "doing", "review", "done"]);
    expect(move?.positions).toEqual([2, 3, 4, 5]);
  });

  it("does nothing for a drop back in place", () => {
    const result = {
      draggableId: "todo",
      type: "state",
      source: { droppableId: "board", index: 0 },
      destination: { droppableId: "board", index: 0 },
    };
    expect(dropColumn(columns, result)).toBeNull();
  });
});
