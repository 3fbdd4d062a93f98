import { afterEach, describe, expect, it, vi } from "vitest";
import {
  detectPlatform,
  getDisplayMode,
  hostBridge,
  isDesktopHost,
  isMobile,
  isPWA,
} from "./environment";

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  delete (globalThis as { __HOST_INTERNALS__?: unknown }).__HOST_INTERNALS__;
  delete (navigator as { standalone?: boolean }).standalone;
});

describe("detectPlatform", () => {
  it.each([
    ["Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X)", "ios", true],
    ["Mozilla/5.0 (iPad; CPU OS 16_0 like Mac OS X)", "ios", true],
    ["Mozilla/5.0 (iPod touch; CPU iPhone OS 12_0)", "ios", true],
    ["some IPHONE app", "ios", true],
    ["Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile", "android", true],
    ["dalvik/2.1.0 (linux; u; android 13)", "android", true],
    ["Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15", "desktop", false],
    ["Mozilla/5.0 (X11; Linux x86_64) Chrome/120.0", "desktop", false],
    ["", "desktop", false],
  ])("%j is %s", (agent, platform, mobile) => {
    expect([detectPlatform(agent), isMobile(agent)]).toEqual([platform, mobile]);
  });

  it("reads the browser's own user agent by default", () => {
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue("Android 14");
    expect(detectPlatform()).toBe("android");
  });
});

describe("display mode", () => {
  const mediaQuery = (matches: boolean) =>
    vi.fn((query: string) => ({ matches: matches && query === "(display-mode: standalone)" }));

  it.each([
    ["the standalone media query matches", true, undefined, "standalone"],
    ["iOS reports navigator.standalone", false, true, "standalone"],
    ["neither", false, false, "browser"],
  ])("%s", (_, matches, standalone, expected) => {
    vi.stubGlobal("matchMedia", mediaQuery(matches));
    if (standalone !== undefined) {
      Object.defineProperty(navigator, "standalone", { value: standalone, configurable: true });
    }
    expect(getDisplayMode()).toBe(expected);
    expect(isPWA()).toBe(expected === "standalone");
  });

  it("is a browser tab where matchMedia is missing", () => {
    vi.stubGlobal("matchMedia", undefined);
    expect(getDisplayMode()).toBe("browser");
  });
});

describe("desktop host", () => {
  it("is absent in a plain browser", () => {
    expect([isDesktopHost(), hostBridge()]).toEqual([false, null]);
  });

  it("is present when the page has the host bridge", () => {
    const bridge = { invoke: vi.fn() };
    vi.stubGlobal("__HOST_INTERNALS__", bridge);
    expect([isDesktopHost(), hostBridge()]).toEqual([true, bridge]);
  });
});
