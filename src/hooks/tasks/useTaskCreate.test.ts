import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { GET_TASKS } from "@/js/queries/tasks";
import type { GetTasksQuery } from "@/js/types/graphql";
import { providers } from "../testkit";
import { SPACE, listedTaskIds, taskRecord, taskWorkspace } from "./testkit";
import { useTaskCreate } from "./useTaskCreate";

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
});

function setup() {
  const { gate, client } = taskWorkspace([taskRecord("a", { state: "doing", section: 4 })]);
  const { result } = renderHook(() => useTaskCreate(), {
    wrapper: providers(client, `/${SPACE}/tasks/unassigned`),
  });
  const listed = (id: string) =>
    client
      .readQuery<GetTasksQuery>({ query: GET_TASKS, variables: { project: SPACE } }, true)
      ?.getTasks?.find((task) => task?.id === id);
  return { gate, client, result, listed };
}

describe("creating a task", () => {
  it("a quick task shows first in its space under its own id before the answer, and stays", async () => {
    const { gate, client, result, listed } = setup();
    act(() => {
      void result.current.createQuickTask({
        name: "Ship",
        group: "section",
        column: { id: "doing", tasks: [taskRecord("a", { section: 4 })] },
      });
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    const { variables } = gate.pending[0].operation;
    expect(variables).toMatchObject({
      name: "Ship",
      stateProject: "doing",
      project: SPACE,
      positionSection: 5,
      users: ["me"],
    });
    expect(variables).not.toHaveProperty("sprint");
    const id = variables.id as string;
    expect(listedTaskIds(client, SPACE)).toEqual([id, "a"]);
    expect(listed(id)).toMatchObject({
      idCode: "N",
      stateProject: { id: "doing", value: "Doing" },
      users: [{ id: "me", firstname: "me" }],
      project: { id: SPACE, name: "Web" },
    });
    gate.confirm({ setTask: { ...taskRecord(id, { state: "doing", section: 5 }), idCode: "7" } });
    await waitFor(() => expect(listed(id)?.idCode).toBe("7"));
    expect(listedTaskIds(client, SPACE)).toEqual([id, "a"]);
  });

  it("a refused task leaves the list again", async () => {
    const { gate, client, result } = setup();
    act(() => {
      void result.current.createTask({ name: "Ship", project: SPACE, stateProject: "todo" });
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(listedTaskIds(client, SPACE)).toHaveLength(2);
    gate.refuse("Project not found");
    await waitFor(() => expect(listedTaskIds(client, SPACE)).toEqual(["a"]));
  });
});
