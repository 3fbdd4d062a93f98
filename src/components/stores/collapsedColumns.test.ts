import { beforeEach, describe, expect, it } from "vitest";
import { COLLAPSED_COLUMNS_KEY, useCollapsedColumnsStore } from "./collapsedColumns";

async function reload(stored: string) {
  useCollapsedColumnsStore.setState({ collapsedByProject: {} });
  localStorage.setItem(COLLAPSED_COLUMNS_KEY, stored);
  await useCollapsedColumnsStore.persist.rehydrate();
  return useCollapsedColumnsStore.getState().collapsedByProject;
}

beforeEach(() => {
  localStorage.clear();
  useCollapsedColumnsStore.setState({ collapsedByProject: {} });
});

describe("collapsed columns", () => {
  it("each space's set survives a reload as a set", async () => {
    const store = useCollapsedColumnsStore.getState();
    store.toggleCollapsed("s1", "todo");
    store.setCollapsed("s1", "done", true);
    store.setCollapsed("s2", "doing", true);
    const stored = localStorage.getItem(COLLAPSED_COLUMNS_KEY) ?? "";
    expect(JSON.parse(stored).state.collapsedByProject).toEqual({
      s1: ["todo", "done"],
      s2: ["doing"],
    });

    const restored = await reload(stored);
    expect(restored).toEqual({ s1: new Set(["todo", "done"]), s2: new Set(["doing"]) });
    expect(useCollapsedColumnsStore.getState().isCollapsed("s1", "done")).toBe(true);
    expect(useCollapsedColumnsStore.getState().isCollapsed("s2", "todo")).toBe(false);
  });

  it("a change gives the space a new set and toggling back removes it", () => {
    const store = useCollapsedColumnsStore.getState();
    store.toggleCollapsed("s1", "todo");
    const first = useCollapsedColumnsStore.getState().collapsedByProject.s1;
    store.setCollapsed("s1", "done", true);
    expect(useCollapsedColumnsStore.getState().collapsedByProject.s1).not.toBe(first);
    store.toggleCollapsed("s1", "todo");
    store.setCollapsed("s1", "done", false);
    expect(useCollapsedColumnsStore.getState().collapsedByProject).toEqual({});
  });

  it.each([
    ["not JSON", "[[", {}],
    ["a map that is a list", '{"state":{"collapsedByProject":["a"]}}', {}],
    [
      "sets that are not lists of ids",
      '{"state":{"collapsedByProject":{"s1":"todo","s2":[1,"done"]}}}',
      { s2: new Set(["done"]) },
    ],
  ])("stored %s reads back safely", async (_name, stored, expected) => {
    expect(await reload(stored)).toEqual(expected);
  });
});
