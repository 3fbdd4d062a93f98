import { describe, expect, it } from "vitest";
import { sortSubtasks } from "./sort-subtasks";

type Subtask = { id: string; userPosition?: number | null; createdAt?: string };
const at = (id: string, userPosition: number | null | undefined, day: number): Subtask => ({
  id,
  userPosition,
  createdAt: `2026-03-0${day}T10:00:00.000Z`,
});

describe("sortSubtasks", () => {
  it.each([
    [
      "two without positions keep their creation order",
      [at("new", 0, 2), at("old", null, 1)],
      ["old", "new"],
    ],
    [
      "one with a position sorts before both",
      [at("b", 0, 2), at("a", undefined, 1), at("p", 50, 3)],
      ["p", "a", "b"],
    ],
    ["placed ones ascending", [at("c", 300, 1), at("a", -5, 2), at("b", 20, 3)], ["a", "b", "c"]],
  ])("%s", (_case, subtasks, expected) => {
    expect([...subtasks].sort(sortSubtasks).map((task) => task.id)).toEqual(expected);
  });
});
