import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { providers } from "../testkit";
import type { DragEnd } from "./taskDrop";
import { SPACE, taskRecord, taskWorkspace } from "./testkit";
import { useTaskDragging } from "./useTaskDragging";
import { useTaskStatesData } from "./useTaskStatesData";

function board(tasks = [taskRecord("a", { section: 1 }), taskRecord("b", { section: 2 })]) {
  const { gate, client } = taskWorkspace([
    ...tasks,
    taskRecord("x", { state: "doing", section: 1 }),
    taskRecord("y", { state: "doing", section: 2 }),
  ]);
  const { result } = renderHook(
    () => {
      const data = useTaskStatesData({ group: "section" });
      const dragging = useTaskDragging({
        filter: { group: "section" },
        states: data.states,
        setStates: data.setStates,
      });
      return { ...data, ...dragging };
    },
    { wrapper: providers(client, `/${SPACE}/tasks`) },
  );
  const columns = () =>
    Object.fromEntries(result.current.states.map((c) => [c.id, c.tasks?.map((t) => t.id)]));
  const drop = (drag: DragEnd) => act(() => result.current.handleDragEnd(drag));
  return { gate, result, columns, drop };
}

const card = (task: string, from: string, fromIndex: number, to: string, toIndex: number) => ({
  draggableId: task,
  type: "task",
  source: { droppableId: from, index: fromIndex },
  destination: { droppableId: to, index: toIndex },
});

const answer = (id: string, fields: Record<string, unknown>) => ({
  ediTask: { ...taskRecord(id), ...fields },
});

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("dropping a card on the board", () => {
  it("shows it in the other column at once, with one EdiTask, and keeps it there after the answer", async () => {
    const { gate, result, columns, drop } = board();
    await waitFor(() =>
      expect(columns()).toEqual({ todo: ["a", "b"], doing: ["x", "y"], shipped: [] }),
    );
    drop(card("a", "todo", 0, "doing", 1));
    expect(columns()).toEqual({ todo: ["b"], doing: ["x", "a", "y"], shipped: [] });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(columns()).toEqual({ todo: ["b"], doing: ["x", "a", "y"], shipped: [] });
    const { operationName, variables } = gate.pending[0].operation;
    expect([operationName, variables]).toEqual([
      "EdiTask",
      { id: "a", positionSection: 1.5, stateProject: "doing" },
    ]);
    const doing = { __typename: "StateProject", id: "doing", icon: 2, value: "Doing" };
    gate.confirm(answer("a", { positionSection: 1.5, stateProject: doing }));
    await waitFor(() => expect(gate.pending).toHaveLength(0));
    expect(columns()).toEqual({ todo: ["b"], doing: ["x", "a", "y"], shipped: [] });
    expect(result.current.tasks.find((t) => t.id === "a")?.completedAt).toBeNull();
  });

  it("predicts the completion time for the space's completed state, its last one", async () => {
    const { gate, result, drop } = board();
    await waitFor(() => expect(result.current.states).toHaveLength(3));
    drop(card("a", "todo", 0, "shipped", 0));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    const moved = result.current.tasks.find((t) => t.id === "a");
    expect(moved?.stateProject?.id).toBe("shipped");
    expect(moved?.completedAt).toEqual(expect.any(String));
  });

  it("puts the card back when the service refuses", async () => {
    const { gate, columns, drop } = board();
    await waitFor(() => expect(columns().todo).toEqual(["a", "b"]));
    drop(card("b", "todo", 1, "doing", 0));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(columns()).toEqual({ todo: ["a"], doing: ["b", "x", "y"], shipped: [] });
    gate.refuse("Task not found");
    await waitFor(() =>
      expect(columns()).toEqual({ todo: ["a", "b"], doing: ["x", "y"], shipped: [] }),
    );
  });

  it("numbers a crowded column afresh in one more request, and the order holds", async () => {
    const { gate, columns, drop } = board([
      taskRecord("a", { section: 5 }),
      taskRecord("b", { section: 5 }),
      taskRecord("c", { section: 5 }),
    ]);
    await waitFor(() => expect(columns().todo).toEqual(["a", "b", "c"]));
    drop(card("c", "todo", 2, "todo", 1));
    expect(columns().todo).toEqual(["a", "c", "b"]);
    await waitFor(() => expect(gate.pending).toHaveLength(2));
    expect(columns().todo).toEqual(["a", "c", "b"]);
    expect(
      gate.pending.map(({ operation }) => [operation.operationName, operation.variables]),
    ).toEqual([
      ["EdiTask", { id: "c", positionSection: 2 }],
      [
        "UpdateTaskPositions",
        { field: "positionSection", ids: ["a", "c", "b"], positions: [1, 2, 3] },
      ],
    ]);
    gate.confirm(answer("c", { positionSection: 2 }));
    gate.confirm({ updateTaskPositions: true });
    await waitFor(() => expect(gate.pending).toHaveLength(0));
    expect(columns().todo).toEqual(["a", "c", "b"]);
  });
});

describe("dropping a column", () => {
  it("stores the new order of every column in one UpdateStates", async () => {
    const { gate, result, drop } = board();
    await waitFor(() => expect(result.current.states).toHaveLength(3));
    drop({
      draggableId: "shipped",
      type: "state",
      source: { droppableId: "board", index: 2 },
      destination: { droppableId: "board", index: 0 },
    });
    const order = () => result.current.states.map((c) => c.id);
    expect(order()).toEqual(["shipped", "todo", "doing"]);
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toEqual({
      ids: ["shipped", "todo", "doing"],
      positions: [1, 2, 3],
    });
    gate.confirm({ updateStates: true });
    await waitFor(() => expect(gate.pending).toHaveLength(0));
    expect(order()).toEqual(["shipped", "todo", "doing"]);
  });
});
