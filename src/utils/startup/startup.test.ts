import { afterEach, describe, expect, it, vi } from "vitest";
import { polyfillRequestIdleCallback, type IdleTarget } from "./idleCallback";
import {
  clearSessionRejected,
  isRecentRejection,
  isSessionRejected,
  markSessionRejected,
  SESSION_REJECTED_WINDOW_MS,
  staysWithoutSession,
} from "./sessionRejection";
import { themeForPath } from "./theme";

const NOW = 1_700_000_000_000;

describe("theme at start", () => {
  it.each([
    ["/signin", "true", "light"],
    ["/signup/user", "true", "light"],
    ["/signup/forgot", null, "light"],
    ["/overview", "true", "dark"],
    ["/overview", "false", "light"],
    ["/overview", null, "light"],
  ] as const)("%s with darkmode %s is %s", (path, darkmode, mode) => {
    expect(themeForPath(path, darkmode)).toBe(mode);
  });
});

describe("a refused session", () => {
  afterEach(() => clearSessionRejected(null));

  it.each([
    [null, false],
    [String(NOW), true],
    [String(NOW - SESSION_REJECTED_WINDOW_MS + 1), true],
    [String(NOW - SESSION_REJECTED_WINDOW_MS), false],
    ["garbage", false],
  ])("stored %s counts: %s", (stored, expected) => {
    expect(isRecentRejection(stored, NOW)).toBe(expected);
  });

  it.each([
    ["/signin", true],
    ["/signup/recover", true],
    ["/signup/verify", true],
    ["/signup/invite/0123456789abcdef01234567", true],
    ["/redirect", true],
    ["/mobile/login", true],
    ["/share/doc/d1", true],
    ["/overview", false],
    ["/chats/c1", false],
    ["/signinx", false],
    ["/shared/x", false],
    ["/", false],
  ])("%s stays without a session: %s", (path, expected) => {
    // Sending a recovery or verification link to the sign-in page would lose it.
    expect(staysWithoutSession(path)).toBe(expected);
  });

  it("is remembered across a reload through session storage, and forgotten once accepted", () => {
    const storage = window.sessionStorage;
    markSessionRejected(storage, NOW);
    clearSessionRejected(null); // a fresh page: memory is gone, storage stays
    expect(isSessionRejected(storage, NOW + 1000)).toBe(true);
    clearSessionRejected(storage);
    expect(isSessionRejected(storage, NOW + 1000)).toBe(false);
  });
});

describe("idle callbacks where the browser has none", () => {
  it("run on a short timer with the remaining budget", () => {
    vi.useFakeTimers();
    let clock = 0;
    const target: IdleTarget = {
      setTimeout: (handler: () => void, ms: number) => setTimeout(handler, ms) as unknown as number,
      clearTimeout: (handle: number) => clearTimeout(handle),
    };
    polyfillRequestIdleCallback(target, () => clock);
    const seen: Array<[boolean, number]> = [];
    target.requestIdleCallback?.((deadline) => {
      seen.push([deadline.didTimeout, deadline.timeRemaining()]);
      clock = 80;
      seen.push([deadline.didTimeout, deadline.timeRemaining()]);
    });
    clock = 20;
    const cancelled = target.requestIdleCallback?.(() => seen.push([true, -1]));
    target.cancelIdleCallback?.(cancelled as number);
    vi.advanceTimersByTime(1);
    expect(seen).toEqual([
      [false, 30],
      [false, 0],
    ]);
    vi.useRealTimers();
  });
});
