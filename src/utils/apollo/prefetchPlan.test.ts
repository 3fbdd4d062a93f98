import { describe, expect, it } from "vitest";
import { prefetchPlan, shouldPrefetch, spaceIdFromPath } from "./prefetchPlan";

const ID = "0123456789abcdef01234567";

describe("the space id in the address", () => {
  it.each([
    [`/${ID}`, ID],
    [`/${ID}/tasks`, ID],
    [`/${ID}/docs/x/d/y`, ID],
    [`/${ID.toUpperCase()}/files`, ID.toUpperCase()],
    [`/${ID.slice(1)}/tasks`, null], // 23 digits
    [`/${ID}a/tasks`, null], // 25 digits
    [`/${ID.slice(1)}g/tasks`, null], // not hexadecimal
    ["/overview/tasks", null],
    [`/chats/${ID}`, null],
    ["/", null],
  ])("%s gives %s", (path, expected) => {
    expect(spaceIdFromPath(path)).toBe(expected);
  });
});

describe("when start-up prefetches", () => {
  it.each([
    ["/overview", true, true],
    ["/signin", true, true],
    ["/overview", false, false],
    ["/meetingroom/abc", true, false],
    ["/doceditor/abc", true, false],
  ])("%s signed in %s: %s", (path, signedIn, expected) => {
    expect(shouldPrefetch(path, signedIn)).toBe(expected);
  });
});

describe("the prefetch plan", () => {
  it("scopes the essential task and file lists to the space, and nothing else", () => {
    const { essential } = prefetchPlan(ID);
    const scoped = essential.filter((query) => query.variables?.project === ID);
    expect(scoped.map((query) => query.operation)).toEqual(["GetTasks", "GetFiles"]);
  });

  it("asks for unscoped lists without variables when no space is named", () => {
    const plan = prefetchPlan(null);
    expect(plan.essential.every((query) => query.variables === undefined)).toBe(true);
    expect(plan.space).toEqual([]);
  });

  it("loads the space's own lists only with a space, the unscoped task and file lists first", () => {
    const { space } = prefetchPlan(ID);
    expect(space.slice(0, 2)).toEqual([{ operation: "GetTasks" }, { operation: "GetFiles" }]);
    expect(space.slice(2).map((query) => [query.operation, query.variables])).toEqual([
      ["GetUsers", { project: ID }],
      ["GetFolders", { project: ID }],
      ["GetWalls", { project: ID }],
      ["GetTags", { project: ID }],
      ["GetFiles", { project: ID }],
      ["GetStatesProject", { project: ID }],
    ]);
  });

  it("asks for the first page of notifications in the background", () => {
    expect(prefetchPlan(null).background).toContainEqual({
      operation: "GetNotifications",
      variables: { first: 20 },
    });
  });
});
