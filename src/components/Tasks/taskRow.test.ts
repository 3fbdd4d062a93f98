import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { dueTone, taskCode, visibleAssignees, type DueTone } from "./taskRow";

describe("dueTone", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date(2026, 2, 10, 15, 0));
  });
  afterEach(() => vi.useRealTimers());

  const cases: [string, Date, boolean, DueTone][] = [
    ["due earlier today is not overdue", new Date(2026, 2, 10, 8, 0), false, "done"],
    ["due yesterday is overdue", new Date(2026, 2, 9, 23, 0), false, "overdue"],
    ["a completed task is never overdue", new Date(2026, 2, 1), true, "done"],
    ["due tomorrow is plain", new Date(2026, 2, 11, 9, 0), false, "normal"],
  ];
  it.each(cases)("%s", (_name, deadline, completed, tone) => {
    expect(dueTone(deadline.toISOString(), completed)).toBe(tone);
  });
});

describe("visibleAssignees", () => {
  const cases: [number, number, number][] = [
    [0, 0, 0],
    [3, 3, 0],
    [4, 2, 2],
    [7, 2, 5],
  ];
  it.each(cases)("%i people draw %i pictures and +%i", (count, shown, more) => {
    const people = Array.from({ length: count }, (_, index) => index);
    expect(visibleAssignees(people)).toEqual({ shown: people.slice(0, shown), more });
  });
});

describe("taskCode", () => {
  it.each([
    ["Website Relaunch", "12", "[WEB-12]"],
    ["Qa", "3", "[QA-3]"],
    ["Website Relaunch", null, ""],
  ])("%s #%s reads %j", (space, code, expected) => {
    expect(taskCode(space, code)).toBe(expected);
  });
});
