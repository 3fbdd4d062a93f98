import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { openWindow } from "./open-window";

type Invoke = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

function installHost(openLabels: string[], create: () => Promise<unknown> = async () => null) {
  const invoke = vi.fn<Invoke>(async (command) => {
    if (command === "plugin:window|get_all_windows") return openLabels;
    if (command === "plugin:webview|create_webview_window") return create();
    return null;
  });
  vi.stubGlobal("__HOST_INTERNALS__", { invoke });
  return invoke;
}

// The host calls are started, not awaited; let them settle.
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeEach(() => {
  vi.spyOn(console, "info").mockImplementation(() => {});
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  delete (globalThis as { __HOST_INTERNALS__?: unknown }).__HOST_INTERNALS__;
});

describe("openWindow in a browser", () => {
  it.each([
    [{ url: "https://a.example" }, ["https://a.example", "_blank", undefined]],
    [
      { url: "https://a.example", target: "gh", features: "width=600,height=700" },
      ["https://a.example", "gh", "width=600,height=700"],
    ],
    [
      { url: "/meetingroom/r1", mode: "host-window" as const },
      ["/meetingroom/r1", "_blank", undefined],
    ],
  ])("opens %j with window.open and returns the new window", (options, args) => {
    const opened = {} as Window;
    const open = vi.spyOn(window, "open").mockReturnValue(opened);
    expect(openWindow(options)).toBe(opened);
    expect(open).toHaveBeenCalledWith(...args);
  });
});

describe("openWindow in the desktop host", () => {
  it("hands an outside link to the link opener and returns nothing", async () => {
    const invoke = installHost([]);
    const open = vi.spyOn(window, "open");
    expect(openWindow({ url: "https://a.example/x" })).toBeUndefined();
    await settle();
    expect(invoke.mock.calls).toEqual([["plugin:opener|open_url", { url: "https://a.example/x" }]]);
    expect(open).not.toHaveBeenCalled();
  });

  it("gives the link opener an absolute address", async () => {
    const invoke = installHost([]);
    openWindow({ url: "/meetingroom/r1" });
    await settle();
    expect(invoke).toHaveBeenCalledWith("plugin:opener|open_url", {
      url: `${window.location.origin}/meetingroom/r1`,
    });
  });

  it("creates a host window with its label, address and title", async () => {
    const invoke = installHost(["main"]);
    const url = "https://app.example/meetingroom/r1";
    expect(openWindow({ url, mode: "host-window", label: "meeting-r1", title: "Meeting" })).toBe(
      undefined,
    );
    await settle();
    expect(invoke.mock.calls).toEqual([
      ["plugin:window|get_all_windows"],
      [
        "plugin:webview|create_webview_window",
        { options: { label: "meeting-r1", url, title: "Meeting", focus: true, visible: true } },
      ],
    ]);
    expect(console.info).toHaveBeenCalledWith("host://created", "meeting-r1");
  });

  it("brings an open window with the same label forward instead of opening a second", async () => {
    const invoke = installHost(["main", "meeting-r1"]);
    openWindow({ url: "/meetingroom/r1", mode: "host-window", label: "meeting-r1" });
    await settle();
    expect(invoke.mock.calls).toEqual([
      ["plugin:window|get_all_windows"],
      ["plugin:window|show", { label: "meeting-r1" }],
      ["plugin:window|set_focus", { label: "meeting-r1" }],
    ]);
  });

  it("labels a window without a label window-<ms>-<hex>", async () => {
    vi.spyOn(Date, "now").mockReturnValue(1700000000000);
    const invoke = installHost([]);
    openWindow({ url: "/x", mode: "host-window" });
    await settle();
    const [, args] = invoke.mock.calls[1];
    const { label } = (args as { options: { label: string } }).options;
    expect(label).toMatch(/^window-1700000000000-[0-9a-f]{8}$/);
  });

  it("logs a refused window creation as host://error", async () => {
    installHost([], async () => {
      throw "a window with label `meeting-r1` already exists";
    });
    openWindow({ url: "/x", mode: "host-window", label: "meeting-r1" });
    await settle();
    expect(console.error).toHaveBeenCalledWith(
      "host://error",
      "meeting-r1",
      "a window with label `meeting-r1` already exists",
    );
  });

  it("logs a refused link instead of failing the caller", async () => {
    vi.stubGlobal("__HOST_INTERNALS__", {
      invoke: vi.fn(async () => {
        throw "Not allowed to open url ftp://x";
      }),
    });
    expect(() => openWindow({ url: "ftp://x" })).not.toThrow();
    await settle();
    expect(console.error).toHaveBeenCalledWith(
      "Could not open the link:",
      "Not allowed to open url ftp://x",
    );
  });
});
