import { describe, expect, it } from "vitest";
import { showsChats, sidebarMode, treeCategory } from "./sidebar";

describe("sidebarMode", () => {
  const base = { category: null, pinned: true, narrow: false, narrowOpen: false, inZone: false };
  it.each([
    [{}, "pinned"],
    [{ pinned: false }, "hidden"],
    [{ pinned: false, inZone: true }, "overlay"],
    // The profile has no sidebar, pinned or not.
    [{ category: "profile" }, "hidden"],
    [{ category: "profile", pinned: false, inZone: true }, "hidden"],
    // Narrow windows ignore pinning and hovering: only the button opens it.
    [{ narrow: true }, "hidden"],
    [{ narrow: true, inZone: true, pinned: false }, "hidden"],
    [{ narrow: true, narrowOpen: true }, "overlay"],
    [{ narrow: true, narrowOpen: true, category: "profile" }, "hidden"],
  ] as const)("%j is %s", (input, mode) => {
    expect(sidebarMode({ ...base, ...input })).toBe(mode);
  });
});

describe("treeCategory and showsChats", () => {
  it.each([
    [null, "tasks", "tasks"],
    ["docs", "tasks", "docs"],
    ["overview", "tasks", null],
    ["chats", "files", "files"],
    ["ai", null, null],
  ] as const)("hovering %s on %s shows %s", (hovered, route, expected) => {
    expect(treeCategory(hovered, route)).toBe(expected);
  });

  it.each([
    [null, false, false],
    [null, true, true],
    ["ai", false, true],
    ["chats", false, true],
    // A section hovered on a chat route previews the spaces.
    ["tasks", true, false],
  ] as const)("hovering %s (chat route %s) lists chats: %s", (hovered, isChat, expected) => {
    expect(showsChats(hovered, isChat)).toBe(expected);
  });
});
