import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { providers } from "../testkit";
import { SPACE, taskRecord, taskWorkspace } from "./testkit";
import { useTaskFollow } from "./useTaskFollow";

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
});

function setup(taskId: string) {
  const { gate, client } = taskWorkspace([
    taskRecord("mine", { users: ["me"] }),
    taskRecord("other"),
  ]);
  const { result } = renderHook(() => useTaskFollow(taskId), {
    wrapper: providers(client, `/${SPACE}/tasks`),
  });
  return { gate, result };
}

describe("following a task", () => {
  it("an assignee follows for good: the toggle sends nothing", async () => {
    const { gate, result } = setup("mine");
    await waitFor(() => expect(result.current.isAssignedUser).toBe(true));
    act(() => result.current.handleSubscribeToggle());
    act(() => result.current.handleSubscribeSwitch(false));
    expect([result.current.getTooltipText(), result.current.getSwitchLabel()]).toEqual([
      "Assigned users can't unsubscribe",
      "Subscribe to Task (Auto-enabled)",
    ]);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(gate.pending).toHaveLength(0);
  });

  it("anyone else follows at once, and is back to not following when refused", async () => {
    const { gate, result } = setup("other");
    expect([result.current.isSubscribed, result.current.getTooltipText()]).toEqual([
      false,
      "Subscribe to task",
    ]);
    act(() => result.current.handleSubscribeSwitch(false));
    act(() => result.current.handleSubscribeToggle());
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.operationName).toBe("FollowTask");
    expect([result.current.isSubscribed, result.current.getTooltipText()]).toEqual([
      true,
      "Unsubscribe from task",
    ]);
    gate.refuse("Task not found");
    await waitFor(() => expect(result.current.isSubscribed).toBe(false));
  });
});
