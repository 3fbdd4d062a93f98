import { afterEach, describe, expect, it, vi } from "vitest";
import {
  Experiments,
  userFromCookie,
  type ExperimentsConfig,
  type StatsigGlobal,
} from "./experiments";
import { SECRET_FIELDS } from "./privacy";

function fakeVendor(initialize: () => Promise<unknown> = () => Promise.resolve()) {
  const client = {
    initializeAsync: vi.fn(initialize),
    updateUserAsync: vi.fn(() => Promise.resolve()),
    logEvent: vi.fn(),
    checkGate: vi.fn(() => true),
    getExperiment: vi.fn(() => ({ get: <T>(_key: string, fallback: T) => fallback })),
  };
  const replayOptions: unknown[] = [];
  const vendor: StatsigGlobal = {
    StatsigClient: vi.fn(() => client) as unknown as StatsigGlobal["StatsigClient"],
    StatsigSessionReplayPlugin: vi.fn((options: unknown) => {
      replayOptions.push(options);
    }) as unknown as StatsigGlobal["StatsigSessionReplayPlugin"],
  };
  return { client, vendor, replayOptions };
}

function config(overrides: Partial<ExperimentsConfig>): ExperimentsConfig {
  return {
    clientKey: "client-key",
    development: false,
    initialUser: () => ({ userID: "anonymous" }),
    load: () => Promise.resolve(undefined),
    timeoutMs: 3000,
    ...overrides,
  };
}

afterEach(() => vi.useRealTimers());

describe("experiments client start", () => {
  it.each([
    ["no client key", { clientKey: "" }],
    ["development", { development: true }],
  ])("with %s loads nothing and lets the app render at once", async (_case, overrides) => {
    const load = vi.fn(() => Promise.resolve(fakeVendor().vendor));
    const experiments = new Experiments(config({ ...overrides, load }));
    await expect(experiments.start()).resolves.toBe("off");
    experiments.logEvent({ eventName: "task_created", metadata: {} });
    expect(load).not.toHaveBeenCalled();
    expect(experiments.checkGate("any")).toBe(false);
  });

  it("does not hold the app when the client never finishes starting", async () => {
    vi.useFakeTimers();
    const { vendor } = fakeVendor(() => new Promise(() => {}));
    const experiments = new Experiments(config({ load: () => Promise.resolve(vendor) }));
    const started = experiments.start();
    await vi.advanceTimersByTimeAsync(3000);
    await expect(started).resolves.toBe("starting");
  });

  it("survives a script that fails to load and drops queued events", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const experiments = new Experiments(
      config({ load: () => Promise.reject(new Error("offline")) }),
    );
    experiments.logEvent({ eventName: "task_created", metadata: {} });
    await expect(experiments.start()).resolves.toBe("failed");
    expect(() => experiments.logEvent({ eventName: "task_created", metadata: {} })).not.toThrow();
    expect(experiments.experimentParam("exp", "key", 7)).toBe(7);
    warn.mockRestore();
  });

  it("delivers events and the identity sent before it was ready", async () => {
    const { vendor, client } = fakeVendor();
    const experiments = new Experiments(config({ load: () => Promise.resolve(vendor) }));
    const event = { eventName: "task_created", metadata: { id: "t1", path: "/" } };
    experiments.logEvent(event);
    experiments.setUser({ userID: "u1" });
    await expect(experiments.start()).resolves.toBe("ready");
    expect(vendor.StatsigClient).toHaveBeenCalledWith(
      "client-key",
      { userID: "u1" },
      expect.anything(),
    );
    expect(client.logEvent).toHaveBeenCalledWith(event);
    expect(client.updateUserAsync).toHaveBeenCalledWith({ userID: "u1" });
  });
});

describe("session replay privacy", () => {
  it("masks inputs and never records password or token fields", async () => {
    const { vendor, replayOptions } = fakeVendor();
    await new Experiments(config({ load: () => Promise.resolve(vendor) })).start();
    expect(replayOptions).toHaveLength(1);
    const { rrwebConfig } = replayOptions[0] as {
      rrwebConfig: { maskAllInputs: boolean; blockSelector: string };
    };
    expect(rrwebConfig.maskAllInputs).toBe(true);
    expect(rrwebConfig.blockSelector).toBe(SECRET_FIELDS);
  });

  it.each([
    ['<input type="password">', true],
    ['<input name="accessToken">', true],
    ['<input name="new_PASSWORD">', true],
    ['<input autocomplete="one-time-code">', true],
    ["<div data-private>", true],
    ['<input type="text" name="title">', false],
  ])("secret-field rule on %s is %s", (html, secret) => {
    const host = document.createElement("div");
    host.innerHTML = html;
    expect((host.firstElementChild as Element).matches(SECRET_FIELDS)).toBe(secret);
  });
});

describe("initial user", () => {
  it.each([
    ["user=" + encodeURIComponent('{"id":"u1","email":"a@b.c"}'), { userID: "u1", email: "a@b.c" }],
    ["user=%7Bnot-json", { userID: "anonymous" }],
    ["user=%E0%A4%A", { userID: "anonymous" }],
    ["", { userID: "anonymous" }],
  ])("from cookie %j", (cookies, user) => expect(userFromCookie(cookies)).toEqual(user));
});
