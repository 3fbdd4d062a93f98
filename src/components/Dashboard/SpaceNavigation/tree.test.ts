import { describe, expect, it } from "vitest";
import {
  ancestorChain,
  dropDestination,
  folderKey,
  isExpanded,
  paths,
  spaceKey,
  type Expansion,
  type NavCategory,
} from "./tree";

const expansion = (over: Partial<Expansion> = {}): Expansion => ({
  category: "docs",
  space: "s1",
  routeFolders: [],
  toggled: new Map(),
  ...over,
});

describe("isExpanded", () => {
  it.each<[string, NavCategory, boolean]>([
    ["tasks", "tasks", true],
    ["docs", "docs", true],
    ["files", "files", true],
    ["meets", "meets", false],
    ["profile", "profile", false],
    ["no category", null, false],
  ])("opens the route's space with %s: %s", (_case, category, open) => {
    expect(isExpanded(expansion({ category }), spaceKey("s1"))).toBe(open);
  });

  it("keeps every space closed without a tree category, even one opened by hand", () => {
    const toggled = new Map([[spaceKey("s2"), true]]);
    for (const category of [null, "meets"] as const)
      expect(isExpanded(expansion({ category, toggled }), spaceKey("s2"))).toBe(false);
  });

  it("opens other spaces only by hand, and lets the route's space be closed by hand", () => {
    expect(isExpanded(expansion(), spaceKey("s2"))).toBe(false);
    const toggled = new Map([
      [spaceKey("s2"), true],
      [spaceKey("s1"), false],
    ]);
    expect(isExpanded(expansion({ toggled }), spaceKey("s2"))).toBe(true);
    expect(isExpanded(expansion({ toggled }), spaceKey("s1"))).toBe(false);
  });

  it("opens the route's folders and no others", () => {
    const open = expansion({ routeFolders: ["f1", "f2"] });
    expect(isExpanded(open, folderKey("f1"))).toBe(true);
    expect(isExpanded(open, folderKey("f2"))).toBe(true);
    expect(isExpanded(open, folderKey("f3"))).toBe(false);
  });
});

describe("ancestorChain", () => {
  const parents: Record<string, string | null> = { root: null, mid: "root", leaf: "mid" };
  const parentOf = (id: string) => parents[id];

  it.each([
    ["a nested folder, outermost first", "leaf", ["root", "mid", "leaf"], true],
    ["a root folder", "root", ["root"], true],
    ["no folder", null, [], true],
    ["a folder whose parent is not loaded yet", "orphan", ["orphan"], false],
  ])("answers %s", (_case, folder, chain, complete) => {
    expect(ancestorChain(folder, (id) => (id === "orphan" ? undefined : parentOf(id)))).toEqual({
      chain,
      complete,
    });
  });

  it("stops at a loop instead of hanging", () => {
    const loop: Record<string, string> = { a: "b", b: "a" };
    expect(ancestorChain("a", (id) => loop[id]).chain).toEqual(["b", "a"]);
  });
});

describe("dropDestination", () => {
  it.each([
    ["third above the first", 2, 0, false, 0],
    ["first below the last", 0, 2, true, 2],
    ["first below the second", 0, 1, true, 1],
    ["second above the first", 1, 0, false, 0],
  ])("moves %s", (_case, source, over, after, destination) => {
    expect(dropDestination(source, over, after, 3)).toBe(destination);
  });

  it.each([
    ["onto itself", 1, 1, false],
    ["just below the row above it", 1, 0, true],
    ["just above the row below it", 1, 2, false],
    ["outside the list", 1, 5, false],
  ])("moves nothing when dropped %s", (_case, source, over, after) => {
    expect(dropDestination(source, over, after, 3)).toBeNull();
  });
});

describe("paths", () => {
  it.each([
    [paths.allSpaces(null), "/overview"],
    [paths.allSpaces("docs"), "/overview/docs"],
    [paths.space("s1", null), "/s1"],
    [paths.space("s1", "files"), "/s1/files"],
    [paths.list("s1", "unassigned"), "/s1/tasks/unassigned"],
    [paths.folder("s1", "docs", "f1"), "/s1/docs/f1"],
    [paths.doc("s1", "d1", "f1"), "/s1/docs/f1/d/d1"],
    [paths.doc("s1", "d1", null), "/s1/docs/d/d1"],
  ])("builds %s", (path, expected) => {
    expect(path).toBe(expected);
  });
});
