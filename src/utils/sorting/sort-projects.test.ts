import { describe, expect, it } from "vitest";
import { sortProjects } from "./sort-projects";

const order = (spaces: { id: string; position?: number | null; isPersonal?: boolean }[]) =>
  [...spaces].sort(sortProjects).map((space) => space.id);

describe("sortProjects", () => {
  it.each([
    [
      "placed spaces ascending",
      [
        { id: "b", position: 20 },
        { id: "a", position: 10 },
      ],
      ["a", "b"],
    ],
    [
      "unplaced after placed, in their order",
      [{ id: "u1" }, { id: "p", position: 5 }, { id: "u2", position: 0 }],
      ["p", "u1", "u2"],
    ],
    [
      "the personal space first among unplaced ones",
      [{ id: "u" }, { id: "me", isPersonal: true }, { id: "p", position: 1 }],
      ["p", "me", "u"],
    ],
    [
      "a placed personal space by its position",
      [
        { id: "p", position: 1 },
        { id: "me", isPersonal: true, position: 2 },
      ],
      ["p", "me"],
    ],
  ])("%s", (_, spaces, expected) => {
    expect(order(spaces)).toEqual(expected);
  });
});
