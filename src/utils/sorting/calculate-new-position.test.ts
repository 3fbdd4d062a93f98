import { describe, expect, it } from "vitest";
import { calculateNewPosition } from "./calculate-new-position";

const at = (...positions: (number | null | undefined)[]) =>
  positions.map((position, index) => ({ id: `s${index}`, position }));

describe("calculateNewPosition", () => {
  it.each([
    ["the only item", at(300), 0, 0, 100],
    ["an empty list", [], 0, 0, 100],
    ["to the top", at(200, 300, 400), 2, 0, 100],
    ["to the bottom", at(100, 200, 300), 0, 2, 400],
    ["beyond the bottom", at(100, 200, 300), 0, 9, 400],
    ["down between two", at(100, 200, 300), 0, 1, 250],
    ["up between two", at(100, 200, 300), 2, 1, 150],
    ["the second to the end, itself left out of the neighbours", at(100, 200, 300), 1, 2, 400],
    ["over a list given out of order, as displayed", at(300, 100, 200), 0, 1, 250],
    ["between floats", at(1, 1.5, 2), 2, 1, 1.25],
    ["to the top over negatives", at(-50, 10), 1, 0, -150],
  ])("%s", (_, items, source, destination, expected) => {
    expect(calculateNewPosition(items, source, destination)).toBe(expected);
  });

  it("reads another position field", () => {
    const subtasks = [{ userPosition: 10 }, { userPosition: 20 }, { userPosition: 30 }];
    expect(calculateNewPosition(subtasks, 2, 1, "userPosition")).toBe(15);
  });

  // 0 means "never placed": answering it would send the item to the unplaced tail.
  it.each([
    ["to the top over 100", at(100, 200), 1, 0, 50],
    ["between -100 and 100", at(-100, 100, 200), 2, 1, 50],
    ["to the bottom after -100", at(-300, -100), 0, 1, -50],
    ["between -50 and 50", at(-50, 50, 70), 2, 1, 25],
  ])("never answers 0: %s", (_, items, source, destination, expected) => {
    expect(calculateNewPosition(items, source, destination)).toBe(expected);
  });

  describe("with unplaced items, which lists show after the placed ones", () => {
    // Displayed: A (100), B (200), then the unplaced C and D in their given order.
    const items = [
      { id: "C", position: 0 },
      { id: "A", position: 100 },
      { id: "D" },
      { id: "B", position: 200 },
    ];

    it.each([
      ["an unplaced item to the top", 2, 0, 50],
      ["an unplaced item between the placed ones", 2, 1, 150],
      ["an unplaced item right after the placed ones", 3, 2, 300],
      ["an unplaced item to the very end, after the last placed one", 2, 3, 300],
      ["a placed item among the unplaced, after the last placed one", 0, 2, 300],
      ["a placed item below the other placed one", 0, 1, 300],
      ["the last placed item to the top", 1, 0, 50],
    ])("%s", (_, source, destination, expected) => {
      expect(calculateNewPosition(items, source, destination)).toBe(expected);
    });

    it.each([
      ["to the top", 2, 0],
      ["to the end", 0, 2],
    ])("only unplaced items: %s gives 100", (_, source, destination) => {
      expect(calculateNewPosition(at(0, null, undefined), source, destination)).toBe(100);
    });
  });
});
