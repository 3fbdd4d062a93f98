import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { sortSubtasks } from "@/utils/sorting";
import { providers } from "../testkit";
import { SPACE, taskRecord, taskWorkspace } from "./testkit";
import { useTaskData } from "./useTaskData";
import { useUpdateSubtaskPosition } from "./useUpdateSubtaskPosition";

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
});

const subtask = (id: string, userPosition: number) => ({
  ...taskRecord(id, { parent: "p" }),
  userPosition,
});

function setup() {
  const { gate, client } = taskWorkspace([
    taskRecord("p"),
    subtask("s1", 100),
    subtask("s2", 200),
    subtask("s3", 0),
  ]);
  const { result } = renderHook(
    () => ({ data: useTaskData({ task: "p" }), move: useUpdateSubtaskPosition() }),
    { wrapper: providers(client, `/${SPACE}/tasks`) },
  );
  const shown = () => [...result.current.data.subtasks].sort(sortSubtasks);
  const order = () => shown().map((task) => task.id);
  return { gate, result, shown, order };
}

describe("moving a subtask", () => {
  it("shows its new place at once with one request", async () => {
    const { gate, result, shown, order } = setup();
    await waitFor(() => expect(order()).toEqual(["s1", "s2", "s3"]));
    act(() => void result.current.move(shown(), 2, 0));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toEqual({ task: "s3", position: 50 });
    expect(order()).toEqual(["s3", "s1", "s2"]);
    gate.confirm({ updateSubtaskPosition: true });
    await waitFor(() => expect(gate.pending).toHaveLength(0));
    expect(order()).toEqual(["s3", "s1", "s2"]);
  });

  it("goes back when the service refuses", async () => {
    const { gate, result, shown, order } = setup();
    await waitFor(() => expect(order()).toEqual(["s1", "s2", "s3"]));
    act(() => void result.current.move(shown(), 0, 1));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(order()).toEqual(["s2", "s1", "s3"]);
    gate.refuse("Task not found");
    await waitFor(() => expect(order()).toEqual(["s1", "s2", "s3"]));
  });
});
