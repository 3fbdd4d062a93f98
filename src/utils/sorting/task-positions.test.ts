import { describe, expect, it } from "vitest";
import {
  calculatePosition,
  crowdsNeighbours,
  findHighestPosition,
  nextPositions,
} from "./task-positions";

const column = (...values: (number | null)[]) => values.map((p) => ({ p }));

describe("calculatePosition", () => {
  it.each([
    ["A(1) one place down, between B and C", column(2, 3), 1, 2.5],
    ["A(1) to the bottom", column(2, 3), 2, 4],
    ["beyond the bottom", column(2, 3), 7, 4],
    ["into an empty column", column(), 0, 1],
    ["to the top of a column starting at 1", column(1, 2), 0, 0],
    ["next to a task without a position, which counts as 1", column(null, 3), 1, 2],
    ["at the bottom of a column shown in another order: after its largest", column(5, 2), 2, 6],
    ["at the bottom of a column without positions", column(null, null), 2, 2],
  ])("%s", (_case, tasks, index, expected) => {
    expect(calculatePosition(tasks, index, "p")).toBe(expected);
  });
});

describe("crowdsNeighbours", () => {
  it.each([
    ["a roomy gap", column(1, 2), 1, false],
    ["equal neighbours after two people dropped at once", column(5, 5), 1, true],
    ["a gap worn below the limit", column(1, 1 + 1e-6), 1, true],
    ["the top, whatever the first value", column(1, 1), 0, false],
    ["the bottom", column(3, 3), 2, false],
  ])("%s", (_case, tasks, index, expected) => {
    const position = calculatePosition(tasks, index, "p");
    expect(crowdsNeighbours(tasks, index, "p", position)).toBe(expected);
  });

  it("asks for new values before midpoints into one gap stop falling between their neighbours", () => {
    const low = 1;
    let high = 2;
    for (let drop = 0; drop < 100; drop++) {
      const tasks = column(low, high);
      const position = calculatePosition(tasks, 1, "p");
      if (crowdsNeighbours(tasks, 1, "p", position)) return;
      expect(position > low && position < high).toBe(true);
      high = position;
    }
    throw new Error("the gap never counted as crowded");
  });
});

describe("findHighestPosition", () => {
  it.each([
    ["an empty list", column(), 0],
    ["no list", null, 0],
    ["the largest value", column(3, 9, 4), 9],
    ["negative values only", column(-3, -1), -1],
    ["tasks without a value left out", column(null, 2), 2],
  ])("%s", (_case, tasks, expected) => {
    expect(findHighestPosition(tasks, "p")).toBe(expected);
  });

  it("gives a new task in an empty group 1 in each field", () => {
    expect(nextPositions([])).toEqual({
      positionSection: 1,
      positionAsignee: 1,
      positionDuedate: 1,
    });
  });

  it("puts a new task after the largest value of each field", () => {
    const tasks = [
      { positionSection: 4, positionAsignee: 1, positionDuedate: null },
      { positionSection: 2, positionAsignee: 7.5, positionDuedate: null },
    ];
    expect(nextPositions(tasks)).toEqual({
      positionSection: 5,
      positionAsignee: 8.5,
      positionDuedate: 1,
    });
  });
});
