import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ReconnectPacer, baseRetryDelay, jitter } from "./backoff";

describe("baseRetryDelay", () => {
  it.each([
    [0, 1000],
    [1, 1000],
    [2, 2000],
    [3, 4000],
    [4, 8000],
    [5, 16000],
    [6, 30000],
    [20, 30000],
    [2000, 30000],
  ])("after %i retries waits %i ms", (retries, ms) => {
    expect(baseRetryDelay(retries)).toBe(ms);
  });
});

describe("jitter", () => {
  it.each([
    [1000, 0, 1000],
    [1000, 0.5, 1100],
    [1000, 0.9999999, 1200],
    [30000, 0.9999999, 36000],
    [16000, 0.25, 16800],
    [3, 0.9, 3],
  ])("of %i ms with random %f is %i ms", (ms, random, expected) => {
    expect(jitter(ms, () => random)).toBe(expected);
  });

  it("never adds more than a fifth, even if the random source returns 1", () => {
    expect(jitter(1000, () => 1)).toBe(1200);
  });
});

describe("ReconnectPacer", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  function waitFor(pacer: ReconnectPacer, retries: number) {
    let resolved = false;
    void pacer.retryWait(retries).then(() => {
      resolved = true;
    });
    return () => resolved;
  }

  it("waits the jittered back-off when nothing forces an immediate retry", async () => {
    const pacer = new ReconnectPacer(() => 0.5);
    const done = waitFor(pacer, 3);
    await vi.advanceTimersByTimeAsync(4399);
    expect(done()).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(done()).toBe(true);
  });

  it("retries at once after a click, and the following retry waits the normal back-off", async () => {
    const pacer = new ReconnectPacer(() => 0);
    pacer.forceNextRetry();
    const first = waitFor(pacer, 5);
    await vi.advanceTimersByTimeAsync(0);
    expect(first()).toBe(true);

    const second = waitFor(pacer, 6);
    await vi.advanceTimersByTimeAsync(29999);
    expect(second()).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(second()).toBe(true);
  });

  it("ends a long wait early when the user comes back during it", async () => {
    const pacer = new ReconnectPacer(() => 0);
    const done = waitFor(pacer, 10);
    await vi.advanceTimersByTimeAsync(5000);
    pacer.forceNextRetry();
    await vi.advanceTimersByTimeAsync(0);
    expect(done()).toBe(true);
    // The flag was spent on that wait, not kept for the next.
    expect(pacer.nextDelay(1)).toBe(1000);
  });

  it("keeps one flag for many user actions", () => {
    const pacer = new ReconnectPacer(() => 0);
    pacer.forceNextRetry();
    pacer.forceNextRetry();
    expect([pacer.nextDelay(4), pacer.nextDelay(4)]).toEqual([0, 8000]);
  });
});
