import { afterEach, describe, expect, it, vi } from "vitest";
import { handleChunkLoadErrors } from "./chunkErrors";
import { loadWithRetry } from "./lazyWithRetry";
import { mayReload, RELOAD_ATTEMPT_KEY, RELOAD_WINDOW_MS, reloadOnce } from "./reloadOnce";

const NOW = 1_700_000_000_000;
const MISSING = new TypeError(
  "Failed to fetch dynamically imported module: https://app.test/assets/SignIn-abc.js",
);

function fakePage(stored: string | null = null) {
  const values = new Map<string, string>();
  if (stored !== null) values.set(RELOAD_ATTEMPT_KEY, stored);
  const reload = vi.fn();
  const storage = {
    getItem: (key: string) => values.get(key) ?? null,
    setItem: (key: string, value: string) => void values.set(key, value),
  };
  return { values, reload, deps: { storage: () => storage, now: () => NOW, reload } };
}

afterEach(() => vi.restoreAllMocks());

describe("the reload-once rule", () => {
  it.each([
    ["no earlier reload", null, true],
    ["an earlier reload just now", String(NOW), false],
    ["an earlier reload inside the window", String(NOW - RELOAD_WINDOW_MS + 1), false],
    ["an earlier reload a window ago", String(NOW - RELOAD_WINDOW_MS), true],
    ["the flag of an older build", "true", true],
    ["a time in the future (clock set back)", String(NOW + 5000), true],
  ])("%s: may reload %s", (_name, stored, expected) => {
    expect(mayReload(stored, NOW)).toBe(expected);
  });

  it("reloads once, then refuses until the window has passed", () => {
    const page = fakePage();
    expect(reloadOnce(page.deps)).toBe(true);
    expect(page.values.get(RELOAD_ATTEMPT_KEY)).toBe(String(NOW));
    expect(reloadOnce(page.deps)).toBe(false);
    expect(page.reload).toHaveBeenCalledOnce();
  });

  it("never reloads on its own without session storage, where it could not stop a loop", () => {
    const reload = vi.fn();
    expect(reloadOnce({ storage: () => null, now: () => NOW, reload })).toBe(false);
    expect(reload).not.toHaveBeenCalled();
  });
});

describe("lazy pages whose chunk is missing", () => {
  const wait = () => Promise.resolve();

  it("retries once, then reloads the page and renders nothing meanwhile", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const page = fakePage();
    const load = vi.fn().mockRejectedValue(MISSING);
    let settled = false;
    void loadWithRetry(load, 1, { wait, reload: () => reloadOnce(page.deps) }).finally(() => {
      settled = true;
    });
    await vi.waitFor(() => expect(page.reload).toHaveBeenCalledOnce());
    expect(load).toHaveBeenCalledTimes(2);
    await Promise.resolve();
    expect(settled).toBe(false);
  });

  it("after the reload, a chunk still missing reaches the error screen instead of reloading again", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const page = fakePage(String(NOW - 2000));
    const load = vi.fn().mockRejectedValue(MISSING);
    await expect(
      loadWithRetry(load, 1, { wait, reload: () => reloadOnce(page.deps) }),
    ).rejects.toBe(MISSING);
    expect(page.reload).not.toHaveBeenCalled();
  });

  it("recovers when the retry finds the chunk", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const load = vi
      .fn()
      .mockRejectedValueOnce(new Error("Failed to fetch"))
      .mockResolvedValue("ok");
    const reload = vi.fn(() => true);
    await expect(loadWithRetry(load, 1, { wait, reload })).resolves.toBe("ok");
    expect(reload).not.toHaveBeenCalled();
  });

  it("passes any other failure straight to the error screen", async () => {
    const broken = new Error("Cannot read properties of undefined");
    const load = vi.fn().mockRejectedValue(broken);
    const reload = vi.fn(() => true);
    await expect(loadWithRetry(load, 1, { wait, reload })).rejects.toBe(broken);
    expect(load).toHaveBeenCalledOnce();
    expect(reload).not.toHaveBeenCalled();
  });
});

describe("stale-chunk listeners", () => {
  it("reload at most once for repeated chunk errors and leave other errors alone", () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const target = new EventTarget() as unknown as Window;
    const page = fakePage();
    const remove = handleChunkLoadErrors(target, () => reloadOnce(page.deps));

    const fire = (reason: unknown) => {
      const event = new Event("unhandledrejection", { cancelable: true });
      Object.assign(event, { reason });
      target.dispatchEvent(event);
      return event.defaultPrevented;
    };
    expect(fire(MISSING)).toBe(true);
    expect(fire(new Error("Importing a module script failed."))).toBe(true);
    expect(fire(new Error("Something else"))).toBe(false);
    expect(page.reload).toHaveBeenCalledOnce();

    // The load event of the reloaded page must not re-arm the guard.
    target.dispatchEvent(new Event("load"));
    expect(fire(MISSING)).toBe(true);
    expect(page.reload).toHaveBeenCalledOnce();
    remove();
  });
});
