import { beforeEach, describe, expect, it, vi } from "vitest";
import {
  CLOSED_DASHBOARD,
  SLIDEBAR_WIDTH_KEY,
  readSlidebarWidth,
  useDashboardStore,
  type DashboardState,
} from "./dashboard";

beforeEach(() => {
  localStorage.clear();
  useDashboardStore.setState(CLOSED_DASHBOARD);
});

describe("side panel: chat and calendar never show together", () => {
  it.each<
    [
      string,
      ((store: DashboardState) => void)[],
      { chatId: string | null; slidebar: string | null },
    ]
  >([
    [
      "opening a chat closes the calendar",
      [(s) => s.setSlidebar("calendar"), (s) => s.setChat("c1")],
      { chatId: "c1", slidebar: null },
    ],
    [
      "opening the calendar closes the chat",
      [(s) => s.setChat("c1"), (s) => s.setSlidebar("calendar")],
      { chatId: null, slidebar: "calendar" },
    ],
    [
      "closing the chat leaves the calendar closed",
      [(s) => s.setChat("c1"), (s) => s.setChat()],
      { chatId: null, slidebar: null },
    ],
    [
      "closing the calendar leaves no chat",
      [(s) => s.setSlidebar("calendar"), (s) => s.setSlidebar()],
      { chatId: null, slidebar: null },
    ],
  ])("%s", (_name, actions, expected) => {
    for (const action of actions) action(useDashboardStore.getState());
    const { chatId, slidebar } = useDashboardStore.getState();
    expect({ chatId, slidebar }).toEqual(expected);
  });
});

describe("side-panel width", () => {
  it.each([
    [200, 350, "350"],
    [480, 480, "480"],
    [900, 600, "600"],
    [Number.NaN, 440, "440"],
  ])("setting %s keeps and stores %s", (width, kept, stored) => {
    useDashboardStore.getState().setSlidebarWidth(width);
    expect(useDashboardStore.getState().slidebarWidth).toBe(kept);
    expect(localStorage.getItem(SLIDEBAR_WIDTH_KEY)).toBe(stored);
  });

  it.each([
    [null, 440],
    ["900", 600],
    ["100", 350],
    ["512", 512],
    ["abc", 440],
    ["", 440],
    ["Infinity", 440],
  ])("stored %j reads back as %s", (stored, width) => {
    if (stored !== null) localStorage.setItem(SLIDEBAR_WIDTH_KEY, stored);
    expect(readSlidebarWidth()).toBe(width);
  });

  it("a new page starts with the stored width, clamped", async () => {
    localStorage.setItem(SLIDEBAR_WIDTH_KEY, "900");
    vi.resetModules();
    const fresh = await import("./dashboard");
    expect(fresh.useDashboardStore.getState().slidebarWidth).toBe(600);
  });
});

describe("gallery and dialogs", () => {
  it("the viewer closes only when called with neither a file nor a scope", () => {
    const store = useDashboardStore.getState();
    store.setGallery(undefined, { project: "p1" });
    expect(useDashboardStore.getState().gallery).toEqual({
      fileId: null,
      category: { project: "p1" },
    });
    store.setGallery();
    expect(useDashboardStore.getState().gallery).toBeNull();
  });

  it("a dialog opens with its payload and closes without a type", () => {
    const store = useDashboardStore.getState();
    store.setModal("task", { id: "t1" });
    expect(useDashboardStore.getState().modal).toEqual({ type: "task", file: { id: "t1" } });
    store.setModal();
    expect(useDashboardStore.getState().modal).toBeNull();
  });
});
