import { describe, expect, it } from "vitest";
import { activeRailItem, dashboardPath, decodeAddress, readOneTimeQuery } from "./address";

const SPACE = "0123456789abcdef01234567";

describe("decodeAddress", () => {
  it.each([
    ["/overview", { project: "overview" }, { space: null, category: null }],
    [`/${SPACE}`, { project: SPACE }, { space: SPACE, category: null }],
    [
      `/${SPACE}/tasks/unassigned`,
      { project: SPACE, category: "tasks", id: "unassigned" },
      { space: SPACE, category: "tasks", id: "unassigned" },
    ],
    [
      "/overview/docs/f1/d/doc1",
      { project: "overview", category: "docs", id: "f1", id2: "doc1" },
      { space: null, category: "docs", id: "f1", id2: "doc1" },
    ],
    [
      `/${SPACE}/docs/d/doc1`,
      { project: SPACE, category: "docs", id2: "doc1" },
      { space: SPACE, category: "docs", id2: "doc1" },
    ],
    [
      "/overview/profile/team-settings",
      { project: "overview", category: "profile", id: "team-settings" },
      { space: null, category: "profile", id: "team-settings" },
    ],
    // An unknown category is the overview, and its ids mean nothing.
    [
      `/${SPACE}/bogus/x`,
      { project: SPACE, category: "bogus", id: "x" },
      { space: SPACE, category: null },
    ],
  ])("reads %s", (pathname, params, expected) => {
    expect(decodeAddress(pathname, params)).toEqual({ isChat: false, ...expected });
  });

  it("reads chat routes as chats, never as a space named chats", () => {
    expect(decodeAddress("/chats/c1", { chatid: "c1" })).toEqual({
      space: null,
      category: null,
      isChat: true,
      chatId: "c1",
    });
    expect(decodeAddress("/chats", {}).isChat).toBe(true);
    expect(decodeAddress("/chatsroom", { project: "chatsroom" }).isChat).toBe(false);
  });
});

describe("dashboardPath", () => {
  it("keeps the space, or uses overview, and drops empty parts", () => {
    expect(dashboardPath(null)).toBe("/overview");
    expect(dashboardPath(SPACE, "tasks")).toBe(`/${SPACE}/tasks`);
    expect(dashboardPath(null, null, undefined)).toBe("/overview");
    expect(dashboardPath(null, "profile", "team-settings")).toBe("/overview/profile/team-settings");
  });
});

describe("activeRailItem", () => {
  it.each([
    ["/overview", null, "overview"],
    [`/${SPACE}/tasks`, "tasks", "tasks"],
    ["/overview/profile", "profile", null],
    // A chat path is never the overview even though it has no category.
    ["/chats/c1", null, "chats"],
    ["/chats", null, "chats"],
  ] as const)("highlights %s as %s", (pathname, category, expected) => {
    expect(activeRailItem(pathname, category)).toBe(expected);
  });
});

describe("readOneTimeQuery", () => {
  it.each([
    ["", { error: null, calendar: false, present: false }],
    ["?t=task1", { error: null, calendar: false, present: false }],
    ["?error=Some%20text", { error: "Some text", calendar: false, present: true }],
    ["?calendar=true", { error: null, calendar: true, present: true }],
    ["?calendar", { error: null, calendar: true, present: true }],
    ["?error=<b>x</b>&calendar=1", { error: "<b>x</b>", calendar: true, present: true }],
  ])("reads %s", (search, expected) => {
    expect(readOneTimeQuery(search)).toEqual(expected);
  });
});
