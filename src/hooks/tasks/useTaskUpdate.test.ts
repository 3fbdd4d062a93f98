import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TOAST_EVENT, type ToastDetail } from "@/cindera/toast/channel";
import { providers } from "../testkit";
import { PERSONAL, SPACE, listedTaskIds, taskRecord, taskWorkspace } from "./testkit";
import { useTaskUpdate } from "./useTaskUpdate";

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

function setup() {
  const { gate, client } = taskWorkspace([taskRecord("a", { users: ["ann"] }), taskRecord("b")]);
  const { result } = renderHook(() => useTaskUpdate(), {
    wrapper: providers(client, `/${SPACE}/tasks`),
  });
  return { gate, client, result };
}

const mine = { id: PERSONAL, name: "Mine", isPersonal: true };

describe("moving a task to another space", () => {
  it("takes it off the old space at once and tells of the move only after the answer", async () => {
    const { gate, client, result } = setup();
    let moved: Promise<unknown> = Promise.resolve();
    act(() => {
      moved = result.current.moveProject({ id: "a" }, mine);
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toEqual({
      id: "a",
      project: PERSONAL,
      users: ["me"],
    });
    expect(listedTaskIds(client, SPACE)).toEqual(["b"]);
    expect(toasts).toEqual([]);

    gate.confirm({ ediTask: taskRecord("a", { project: PERSONAL, users: ["me"] }) });
    await act(() => moved);
    expect(toasts.map((toast) => [toast.title, toast.description, toast.action?.text])).toEqual([
      ["Task", "Task was successfully moved to Mine", "Open"],
    ]);
  });

  it("shows no success and puts the task back when the service refuses", async () => {
    const { gate, client, result } = setup();
    let moved: Promise<unknown> = Promise.resolve();
    act(() => {
      moved = result.current.moveProject({ id: "a" }, mine);
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    gate.refuse("Project not found");
    await act(async () => expect(await moved).toBeUndefined());
    expect(toasts).toEqual([]);
    expect(listedTaskIds(client, SPACE)).toEqual(["a", "b"]);
  });

  it("keeps the assignees when the space is not the personal one", async () => {
    const { gate, result } = setup();
    act(() => {
      void result.current.moveProject({ id: "b" }, { id: "other", name: "Other" });
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toEqual({ id: "b", project: "other" });
  });
});

describe("editing a task", () => {
  it("sends only the changes, related records as ids, and shows them before the answer", async () => {
    const { gate, client, result } = setup();
    act(() => {
      void result.current.updateTask({
        id: "b",
        name: "Renamed",
        users: [{ id: "ann" }, "me"],
        sprint: null,
      });
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toEqual({
      id: "b",
      name: "Renamed",
      users: ["ann", "me"],
      sprint: null,
    });
    const cached = client.cache.extract(true)["Task:b"] as { name: string; users: unknown[] };
    expect([cached.name, cached.users]).toEqual([
      "Renamed",
      [{ __ref: "User:ann" }, { __ref: "User:me" }],
    ]);
  });
});
