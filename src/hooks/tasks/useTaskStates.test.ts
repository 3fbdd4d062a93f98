import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TOAST_EVENT, type ToastDetail } from "@/cindera/toast/channel";
import { GET_STATES_PROJECT } from "@/js/queries/states";
import { GET_TASKS } from "@/js/queries/tasks";
import type { GetStatesProjectQuery, GetTasksQuery } from "@/js/types/graphql";
import { providers } from "../testkit";
import { useTaskQuestions } from "./taskQuestions";
import { SPACE, STATES, taskRecord, taskWorkspace } from "./testkit";
import { useTaskStateCreate } from "./useTaskStateCreate";
import { useTaskStateDelete } from "./useTaskStateDelete";
import { useTaskStateUpdate } from "./useTaskStateUpdate";

let toasts: ToastDetail[] = [];
const collect = (event: Event) => toasts.push((event as CustomEvent<ToastDetail>).detail);

beforeEach(() => {
  toasts = [];
  window.addEventListener(TOAST_EVENT, collect);
  useTaskQuestions.getState().dismiss();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  window.removeEventListener(TOAST_EVENT, collect);
  vi.restoreAllMocks();
});

function setup(states = STATES) {
  const { gate, client } = taskWorkspace(
    [taskRecord("a", { state: "doing" }), taskRecord("b", { state: "shipped" })],
    states,
  );
  const { result } = renderHook(
    () => ({
      create: useTaskStateCreate(),
      update: useTaskStateUpdate(),
      remove: useTaskStateDelete(),
    }),
    { wrapper: providers(client, `/${SPACE}/tasks`) },
  );
  const storedStates = () =>
    client
      .readQuery<GetStatesProjectQuery>(
        { query: GET_STATES_PROJECT, variables: { project: SPACE } },
        true,
      )
      ?.getStatesProject?.map((state) => [state?.id, state?.value, state?.position, state?.icon]);
  const stateOf = (task: string) =>
    client
      .readQuery<GetTasksQuery>({ query: GET_TASKS, variables: { project: SPACE } }, true)
      ?.getTasks?.find((entry) => entry?.id === task)?.stateProject?.id;
  return { gate, result, states: storedStates, stateOf };
}

describe("task states", () => {
  it('"New Section" adds a state after the last one and shows it once answered', async () => {
    const { gate, result, states } = setup();
    act(() => result.current.create.addSection());
    expect(useTaskQuestions.getState().newSection).toBe(true);
    act(() => void result.current.create.createSection("Review"));
    expect(useTaskQuestions.getState().newSection).toBe(false);
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toEqual({
      project: SPACE,
      value: "Review",
      position: 4,
    });
    gate.confirm({
      createState: {
        __typename: "StateProject",
        id: "review",
        value: "Review",
        position: 4,
        icon: 6,
      },
    });
    await waitFor(() => expect(states()?.at(-1)).toEqual(["review", "Review", 4, 6]));
  });

  it("renames and re-icons a state at once", async () => {
    const { gate, result, states } = setup();
    act(() => void result.current.update.updateState({ state: "todo", icon: 9 }));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(states()?.[0]).toEqual(["todo", "To Do", 1, 9]);
    act(() => void result.current.update.updateState({ state: "doing", value: "Building" }));
    await waitFor(() => expect(gate.pending).toHaveLength(2));
    expect(states()?.[1]).toEqual(["doing", "Building", 2, 2]);
  });

  it("moves the tasks of a deleted state to the first remaining one", async () => {
    const { gate, result, states, stateOf } = setup();
    act(() => result.current.remove.handleDeleteState({ id: "doing", value: "Doing" }));
    expect(useTaskQuestions.getState().deleteState?.id).toBe("doing");
    act(() => void result.current.remove.confirmDeleteState());
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toEqual({ state: "doing" });
    expect(states()?.map(([id]) => id)).toEqual(["todo", "shipped"]);
    expect([stateOf("a"), stateOf("b")]).toEqual(["todo", "shipped"]);
    gate.refuse("State not found");
    await waitFor(() => expect(states()?.map(([id]) => id)).toEqual(["todo", "doing", "shipped"]));
    expect(stateOf("a")).toBe("doing");
  });

  it("never deletes the last state of a space, and says why", async () => {
    const { gate, result } = setup([STATES[0]]);
    act(() => result.current.remove.handleDeleteState({ id: "todo" }));
    expect(useTaskQuestions.getState().deleteState).toBeNull();
    expect(toasts.map((toast) => [toast.title, toast.description])).toEqual([
      ["You need ", "at least one state in your Task Management, you can always change its name."],
    ]);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(gate.pending).toHaveLength(0);
  });
});
