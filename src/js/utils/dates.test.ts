import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { i18n } from "@/utils/i18n";
import {
  calculateStartEndDates,
  checkEvent,
  checkEventDay,
  durationDiff,
  isLaterWeek,
  isNextWeek,
  isOverdue,
  isToday,
  lastWeek,
  sortcalendar,
  taskDeadline,
  timeDiff,
  timeDiff3,
} from "./dates";

// Wednesday 18 March 2026, 12:00 local time.
const NOW = new Date(2026, 2, 18, 12, 0, 0);
const SECOND = 1000;
const MINUTE = 60 * SECOND;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

const ago = (ms: number) => new Date(NOW.getTime() - ms);

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(NOW);
});
afterEach(() => {
  vi.useRealTimers();
});

describe("timeDiff", () => {
  it.each([
    [0, "just now"],
    [19 * SECOND, "just now"],
    [20 * SECOND, "less than 1 min ago"],
    [59 * SECOND, "less than 1 min ago"],
    [60 * SECOND, "1 min ago"],
    [89 * SECOND, "1 min ago"],
    [90 * SECOND, "2 mins ago"],
    [59 * MINUTE + 40 * SECOND, "60 mins ago"],
    [HOUR, "1 hour ago"],
    [23 * HOUR + 40 * MINUTE, "24 hours ago"],
    [DAY, "1 day ago"],
    [29 * DAY + 13 * HOUR, "30 days ago"],
    [30 * DAY, "1 month ago"],
    [364 * DAY, "12 months ago"],
    [365 * DAY, "1 year ago"],
    [3 * 365 * DAY, "3 years ago"],
  ])("rounds %i ms ago to %j", (elapsed, expected) => {
    expect(timeDiff(ago(elapsed), i18n.t)).toBe(expected);
  });

  it("accepts ISO text as the service sends it", () => {
    expect(timeDiff(ago(5 * MINUTE).toISOString())).toBe("5 mins ago");
  });

  it("treats a moment in the future as just now", () => {
    expect(timeDiff(new Date(NOW.getTime() + HOUR))).toBe("just now");
  });

  it.each([
    ["es", 5 * MINUTE, "hace 5 min"],
    ["de", 2 * HOUR, "vor 2 Stunden"],
    ["fr", DAY, "il y a 1 jour"],
    ["cs", 3 * HOUR, "před 3 hodinami"],
    ["cs", HOUR, "před 1 hodinou"],
    ["ja", 3 * DAY, "3日前"],
  ])("speaks %s: %i ms ago is %j", (language, elapsed, expected) => {
    expect(timeDiff(ago(elapsed), i18n.getFixedT(language))).toBe(expected);
  });
});

describe("timeDiff3", () => {
  it.each([
    [new Date(2026, 2, 18, 0, 5), "today"],
    [new Date(2026, 2, 17, 23, 0), "Tuesday"],
    [new Date(2026, 2, 12, 9, 0), "Thursday"],
    [new Date(2026, 2, 11, 9, 0), "11/03/2026"],
    [new Date(2025, 11, 24, 9, 0), "24/12/2025"],
  ])("labels %s as %j", (date, expected) => {
    expect(timeDiff3(date, i18n.t)).toBe(expected);
  });
});

describe("durationDiff", () => {
  const start = new Date(2026, 2, 18, 9, 0);
  const after = (ms: number) => new Date(start.getTime() + ms);
  it.each([
    [2 * DAY, "All day"],
    [DAY, "All day"],
    [DAY - MINUTE, "23 hours"],
    [HOUR + 59 * MINUTE, "1 hour"],
    [59 * MINUTE, "59 mins"],
    [MINUTE, "1 min"],
    [0, "0 mins"],
  ])("gives a span of %i ms as %j", (span, expected) => {
    expect(durationDiff(start, after(span))).toBe(expected);
  });
});

describe("day tests", () => {
  it("lastWeek is seven days of 24 hours ago", () => {
    expect(lastWeek().getTime()).toBe(NOW.getTime() - 7 * DAY);
  });

  it.each([
    [
      "midnight today",
      new Date(2026, 2, 18, 0, 0),
      { today: true, overdue: false, next: false, later: false },
    ],
    [
      "earlier today",
      new Date(2026, 2, 18, 8, 0),
      { today: true, overdue: false, next: false, later: false },
    ],
    [
      "later today",
      new Date(2026, 2, 18, 18, 0),
      { today: true, overdue: false, next: true, later: false },
    ],
    [
      "last night",
      new Date(2026, 2, 17, 23, 59),
      { today: false, overdue: true, next: false, later: false },
    ],
    [
      "in seven days at midnight",
      new Date(2026, 2, 25, 0, 0),
      { today: false, overdue: false, next: true, later: false },
    ],
    [
      "in seven days at noon",
      new Date(2026, 2, 25, 12, 0),
      { today: false, overdue: false, next: false, later: true },
    ],
    [
      "same day of another month",
      new Date(2026, 3, 18, 12, 0),
      { today: false, overdue: false, next: false, later: true },
    ],
  ])("%s", (_, date, expected) => {
    expect({
      today: isToday(date),
      overdue: isOverdue(date),
      next: isNextWeek(date),
      later: isLaterWeek(date),
    }).toEqual(expected);
  });

  it("reads no date as none of the groups", () => {
    expect([isToday(null), isOverdue(null), isNextWeek(undefined), isLaterWeek(null)]).toEqual([
      false,
      false,
      false,
      false,
    ]);
  });

  it.each([
    [new Date(2026, 2, 18, 20, 0), "Today"],
    [new Date(2026, 2, 5, 9, 0), "5 Mar"],
    [new Date(2026, 11, 31, 9, 0).toISOString(), "31 Dec"],
  ])("taskDeadline of %s is %j", (date, expected) => {
    expect(taskDeadline(date)).toBe(expected);
  });
});

describe("calendar items", () => {
  const event = { startDate: new Date(2026, 2, 31, 23, 30).toISOString() };
  const outside = { start: new Date(2026, 3, 1, 0, 15), startDate: new Date(2026, 0, 1) };

  it.each([
    ["an event in its month", event, 2026, 2, true],
    ["an event in another month", event, 2026, 3, false],
    ["an event in another year", event, 2025, 2, false],
    ["an outside item by its start, not startDate", outside, 2026, 3, true],
    ["an outside item not by startDate", outside, 2026, 0, false],
    ["an item without a start", {}, 2026, 2, false],
  ])("checkEvent: %s", (_, item, year, month, expected) => {
    expect(checkEvent(item, year, month)).toBe(expected);
  });

  it.each([
    [event, 2026, 2, 31, true],
    [event, 2026, 2, 30, false],
    [outside, 2026, 3, 1, true],
    [outside, 2026, 2, 1, false],
  ])("checkEventDay(%j, %i, %i, %i) is %s", (item, year, month, day, expected) => {
    expect(checkEventDay(item, year, month, day)).toBe(expected);
  });

  it("sortcalendar orders by start, taking start before startDate, items without one last", () => {
    const items = [
      { id: "c", startDate: "2026-03-20T10:00:00Z" },
      { id: "none" },
      { id: "a", start: "2026-03-18T10:00:00Z", startDate: "2026-03-30T10:00:00Z" },
      { id: "b", startDate: "2026-03-19T10:00:00Z" },
    ];
    expect([...items].sort(sortcalendar).map((item) => item.id)).toEqual(["a", "b", "c", "none"]);
  });
});

describe("calculateStartEndDates", () => {
  const local = (date: Date) => [
    date.getFullYear(),
    date.getMonth() + 1,
    date.getDate(),
    date.getHours(),
    date.getMinutes(),
  ];

  it.each([
    [
      "a plain day",
      new Date(2026, 2, 18),
      ["09:30", "10:15"],
      null,
      [2026, 3, 18, 9, 30],
      [2026, 3, 18, 10, 15],
    ],
    [
      "an end before the start moves to the next day",
      new Date(2026, 2, 18),
      ["22:00", "01:30"],
      null,
      [2026, 3, 18, 22, 0],
      [2026, 3, 19, 1, 30],
    ],
    [
      "same hour, earlier minutes",
      new Date(2026, 2, 18),
      ["10:30", "10:15"],
      null,
      [2026, 3, 18, 10, 30],
      [2026, 3, 19, 10, 15],
    ],
    [
      "equal times stay on the day",
      new Date(2026, 2, 18),
      ["10:30", "10:30"],
      null,
      [2026, 3, 18, 10, 30],
      [2026, 3, 18, 10, 30],
    ],
    [
      "weekdays from a Saturday move to Monday",
      new Date(2026, 2, 21),
      ["09:00", "10:00"],
      "Weekdays",
      [2026, 3, 23, 9, 0],
      [2026, 3, 23, 10, 0],
    ],
    [
      "weekdays from a Sunday move to Monday",
      new Date(2026, 2, 22),
      ["09:00", "10:00"],
      "Weekdays",
      [2026, 3, 23, 9, 0],
      [2026, 3, 23, 10, 0],
    ],
    [
      "weekly from a Saturday stays",
      new Date(2026, 2, 21),
      ["09:00", "10:00"],
      "Weekly",
      [2026, 3, 21, 9, 0],
      [2026, 3, 21, 10, 0],
    ],
    [
      "no day means today",
      undefined,
      ["09:00", "10:00"],
      null,
      [2026, 3, 18, 9, 0],
      [2026, 3, 18, 10, 0],
    ],
  ] as const)("%s", (_, newDate, newTime, recurring, start, end) => {
    const { startDate, endDate } = calculateStartEndDates({ newDate, newTime, recurring });
    expect(local(startDate)).toEqual(start);
    expect(local(endDate)).toEqual(end);
  });

  it("does not change the caller's date", () => {
    const day = new Date(2026, 2, 21, 15, 0);
    calculateStartEndDates({ newDate: day, newTime: ["09:00", "10:00"], recurring: "Weekdays" });
    expect(day).toEqual(new Date(2026, 2, 21, 15, 0));
  });

  it.each([
    ["missing", undefined],
    ["without a colon", ["0900", "10:00"]],
    ["not a number", ["ab:cd", "10:00"]],
    ["an end that is missing", ["09:00", undefined]],
    ["out of range", ["25:00", "10:00"]],
  ] as const)("a time pair %s gives midnight twice and logs", (_, newTime) => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const { startDate, endDate } = calculateStartEndDates({
      newDate: new Date(2026, 2, 18, 15),
      newTime,
    });
    expect(local(startDate)).toEqual([2026, 3, 18, 0, 0]);
    expect(endDate.getTime()).toBe(startDate.getTime());
    expect(error).toHaveBeenCalledOnce();
    error.mockRestore();
  });
});
