import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TOAST_EVENT, type ToastDetail } from "@/cindera/toast/channel";
import { GET_TASKS } from "@/js/queries/tasks";
import type { GetTasksQuery } from "@/js/types/graphql";
import { providers } from "../testkit";
import { SPACE, taskRecord, taskWorkspace } from "./testkit";
import { useAddTimeEntry } from "./useAddTimeEntry";
import { useRemoveTimeEntry } from "./useRemoveTimeEntry";

let toasts: ToastDetail[] = [];
const collect = (event: Event) => toasts.push((event as CustomEvent<ToastDetail>).detail);

beforeEach(() => {
  toasts = [];
  window.addEventListener(TOAST_EVENT, collect);
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  window.removeEventListener(TOAST_EVENT, collect);
  vi.restoreAllMocks();
});

const entry = (id: string, duration: number) => ({
  __typename: "TrackingTime" as const,
  id,
  duration,
  startTime: "2026-03-02T08:00:00.000Z",
  description: null,
  createdAt: "2026-03-02T09:00:00.000Z",
  user: {
    __typename: "User" as const,
    id: "me",
    firstname: "me",
    lastname: "Tester",
    profileImg: null,
  },
});

function setup() {
  const task = { ...taskRecord("a"), trackingTimes: [entry("e1", 600)], totalTrackedTime: 600 };
  const { gate, client } = taskWorkspace([task]);
  const { result } = renderHook(() => ({ add: useAddTimeEntry(), remove: useRemoveTimeEntry() }), {
    wrapper: providers(client, `/${SPACE}/tasks`),
  });
  const tracked = () => {
    const task = client.readQuery<GetTasksQuery>(
      { query: GET_TASKS, variables: { project: SPACE } },
      true,
    )?.getTasks?.[0];
    return [task?.trackingTimes?.map((e) => e.id), task?.totalTrackedTime];
  };
  return { gate, result, tracked };
}

describe("time entries", () => {
  it("an added entry joins its task once stored, and the total follows", async () => {
    const { gate, result, tracked } = setup();
    let added: Promise<unknown> = Promise.resolve();
    act(() => {
      added = result.current.add.addTimeEntry(
        "a",
        90,
        "Review",
        new Date("2026-03-03T10:00:00Z"),
        "e2",
      );
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toEqual({
      id: "e2",
      task: "a",
      duration: 90,
      description: "Review",
      startTime: "2026-03-03T10:00:00.000Z",
    });
    expect(tracked()).toEqual([["e1"], 600]);
    gate.confirm({ addTimeEntry: entry("e2", 90) });
    await act(async () => expect(await added).toMatchObject({ id: "e2" }));
    expect(tracked()).toEqual([["e1", "e2"], 690]);
  });

  it("a refused entry gives nothing back and says so", async () => {
    const { gate, result, tracked } = setup();
    let added: Promise<unknown> = Promise.resolve();
    act(() => {
      added = result.current.add.addTimeEntry("a", 90, null, "2026-03-03T10:00:00Z");
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    gate.refuse("Task not found");
    await act(async () => expect(await added).toBeNull());
    expect(toasts.map((toast) => toast.title)).toEqual(["Failed to Add Time Entry"]);
    expect(tracked()).toEqual([["e1"], 600]);
  });

  it.each([0, -5, 1.5])("an entry of %s seconds is never sent", async (seconds) => {
    const { gate, result } = setup();
    await act(async () =>
      expect(await result.current.add.addTimeEntry("a", seconds, null, new Date())).toBeNull(),
    );
    expect(gate.pending).toHaveLength(0);
  });

  it("a removed entry leaves at once and comes back, with a notice, when refused", async () => {
    const { gate, result, tracked } = setup();
    act(() => void result.current.remove.removeTimeEntry("e1", "a"));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(tracked()).toEqual([[], 0]);
    gate.refuse("Time entry not found");
    await waitFor(() => expect(tracked()).toEqual([["e1"], 600]));
    expect(toasts.map((toast) => toast.title)).toEqual(["Failed to Remove Time Entry"]);
  });
});
