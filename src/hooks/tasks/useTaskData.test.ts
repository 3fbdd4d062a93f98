import { renderHook, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { providers } from "../testkit";
import { SPACE, taskRecord, taskWorkspace } from "./testkit";
import { useTaskData } from "./useTaskData";

describe("useTaskData", () => {
  it("leaves a stateless task out of the list, yet finds it by id and lists its subtasks", async () => {
    const { client } = taskWorkspace([
      taskRecord("loose", { state: null }),
      taskRecord("sub", { parent: "loose" }),
      taskRecord("other"),
    ]);
    const { result } = renderHook(() => useTaskData({ task: "loose" }), {
      wrapper: providers(client, `/${SPACE}/tasks`),
    });
    await waitFor(() => expect(result.current.tasks.map((t) => t.id)).toEqual(["sub", "other"]));
    expect(result.current.task?.id).toBe("loose");
    expect(result.current.subtasks.map((t) => t.id)).toEqual(["sub"]);
  });
});
