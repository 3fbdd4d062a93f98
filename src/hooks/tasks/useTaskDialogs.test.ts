import type { InMemoryCache } from "@apollo/client";
import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { useDashboardStore } from "@/components/stores";
import { listIds, seedList } from "@/utils/cache-utils/testkit";
import { providers } from "../testkit";
import { useTaskQuestions } from "./taskQuestions";
import { SPACE, listedTaskIds, taskRecord, taskWorkspace } from "./testkit";
import { useTaskDialogs } from "./useTaskDialogs";

// A three-level tree: p has c1 and c2; c1 has g1. o stands apart.
function setup() {
  const { gate, client } = taskWorkspace([
    taskRecord("p"),
    taskRecord("c1", { parent: "p" }),
    taskRecord("c2", { parent: "p" }),
    taskRecord("g1", { parent: "c1" }),
    taskRecord("o"),
  ]);
  const agenda = ["p", "g1", "o"].map((id) => ({
    __typename: "EventCalendar",
    title: id,
    location: id,
  }));
  seedList(client.cache as InMemoryCache, "getEventsTasks", {}, agenda, "title location");
  const { result } = renderHook(() => useTaskDialogs(), {
    wrapper: providers(client, `/${SPACE}/tasks`),
  });
  const parentOf = (id: string) =>
    (client.cache.extract(true)[`Task:${id}`] as { parentTask?: unknown } | undefined)?.parentTask;
  const agendaIds = () => listIds(client.cache as InMemoryCache, "getEventsTasks");
  return { gate, client, result, parentOf, agendaIds };
}

beforeEach(() => {
  useTaskQuestions.getState().dismiss();
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("deleting a task", () => {
  it("asks about the subtasks of a task that has some, and plainly otherwise", () => {
    const { result } = setup();
    act(() => result.current.handleDeleteTask({ id: "p", name: "Task p" }));
    expect(useTaskQuestions.getState().deleteTask).toEqual({
      task: { id: "p", name: "Task p" },
      hasSubtasks: true,
    });
    act(() => result.current.handleDeleteTask({ id: "g1" }));
    expect(useTaskQuestions.getState().deleteTask?.hasSubtasks).toBe(false);
  });

  it('"Keep Subtasks" sends the delete alone and shows the subtasks as top-level tasks', async () => {
    const { gate, client, result, parentOf } = setup();
    useDashboardStore.getState().setModal("task", { id: "p" });
    act(() => result.current.handleDeleteTask({ id: "p" }));
    act(() => void result.current.confirmDeleteTask("keep"));
    expect(useDashboardStore.getState().modal).toBeNull();
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(listedTaskIds(client, SPACE)).toEqual(["c1", "c2", "g1", "o"]);
    expect([parentOf("c1"), parentOf("c2"), parentOf("g1")]).toEqual([
      null,
      null,
      { __ref: "Task:c1" },
    ]);
    const operation = gate.confirm({ delTask: { __typename: "Task", id: "p", parentTask: null } });
    expect([operation.operationName, operation.variables]).toEqual([
      "DelTask",
      { task: "p", delSubtasks: false },
    ]);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(gate.pending).toHaveLength(0);
    expect(listedTaskIds(client, SPACE)).toEqual(["c1", "c2", "g1", "o"]);
  });

  it('"Delete All" takes every task below out of the lists and the agenda at once', async () => {
    const { gate, client, result, agendaIds } = setup();
    act(() => result.current.handleDeleteTask({ id: "p" }));
    act(() => void result.current.confirmDeleteTask("all"));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toEqual({ task: "p", delSubtasks: true });
    expect([listedTaskIds(client, SPACE), listedTaskIds(client, null)]).toEqual([["o"], ["o"]]);
    expect(agendaIds()).toEqual(["o"]);
    gate.confirm({ delTask: { __typename: "Task", id: "p", parentTask: null } });
    await waitFor(() => expect(listedTaskIds(client, SPACE)).toEqual(["o"]));
  });

  it.each(["keep", "all"] as const)(
    "brings the tree back when the service refuses (%s)",
    async (choice) => {
      const { gate, client, result, parentOf, agendaIds } = setup();
      act(() => result.current.handleDeleteTask({ id: "p" }));
      act(() => void result.current.confirmDeleteTask(choice));
      await waitFor(() => expect(gate.pending).toHaveLength(1));
      gate.refuse("Task not found");
      await waitFor(() =>
        expect(listedTaskIds(client, SPACE)).toEqual(["p", "c1", "c2", "g1", "o"]),
      );
      expect([parentOf("c1"), parentOf("g1")]).toEqual([{ __ref: "Task:p" }, { __ref: "Task:c1" }]);
      expect(agendaIds()).toEqual(["p", "g1", "o"]);
    },
  );
});
