import { describe, expect, it, vi } from "vitest";
import { ErrorReporter, type ErrorReporterConfig, type SentryLike } from "./errors";
import { SECRET_FIELDS } from "./privacy";

function fakeSentry(): SentryLike & { replay: unknown[] } {
  const replay: unknown[] = [];
  return {
    replay,
    init: vi.fn(),
    captureException: vi.fn(),
    browserTracingIntegration: () => "tracing",
    replayIntegration: (options: object) => replay.push(options),
  };
}

function reporter(overrides: Partial<ErrorReporterConfig>) {
  const log = vi.fn();
  const load = vi.fn(() => Promise.resolve<SentryLike | undefined>(fakeSentry()));
  const config = {
    dsn: "https://key@sentry.example/1",
    development: false,
    release: "1",
    environment: "production",
    load,
    log,
    ...overrides,
  };
  return { reporter: new ErrorReporter(config), log: config.log, load: config.load };
}

describe("error reporting without a reporter", () => {
  it.each([
    ["no project key", { dsn: "" }],
    ["development", { development: true }],
  ])("with %s keeps errors in the console and loads nothing", async (_case, overrides) => {
    const { reporter: errors, log, load } = reporter(overrides);
    await expect(errors.start()).resolves.toBe(false);
    errors.report(new Error("boom"), "Could not save:");
    expect(log).toHaveBeenCalledWith("Could not save:", expect.any(Error), undefined);
    expect(load).not.toHaveBeenCalled();
  });

  it("never throws, even when logging fails", () => {
    const { reporter: errors } = reporter({
      dsn: "",
      log: () => {
        throw new Error("console gone");
      },
    });
    expect(() => errors.report("not an error")).not.toThrow();
  });
});

describe("error reporting with a reporter", () => {
  it("starts with sampled tracing and a replay that masks inputs and skips secret fields", async () => {
    const sentry = fakeSentry();
    const { reporter: errors } = reporter({ load: () => Promise.resolve(sentry) });
    await expect(errors.start()).resolves.toBe(true);
    expect(sentry.init).toHaveBeenCalledWith(
      expect.objectContaining({
        dsn: "https://key@sentry.example/1",
        tracesSampleRate: 0.1,
        replaysSessionSampleRate: 0.1,
        replaysOnErrorSampleRate: 1,
      }),
    );
    expect(sentry.replay).toEqual([
      expect.objectContaining({
        maskAllInputs: true,
        block: [SECRET_FIELDS],
        ignore: [SECRET_FIELDS],
      }),
    ]);
  });

  it("sends errors caught while it was loading once it is up", async () => {
    const sentry = fakeSentry();
    const { reporter: errors } = reporter({ load: () => Promise.resolve(sentry) });
    const started = errors.start();
    const early = new Error("early");
    errors.report(early, "Failed:", { taskId: "t1" });
    await started;
    errors.report("late");
    expect(sentry.captureException).toHaveBeenNthCalledWith(1, early, { extra: { taskId: "t1" } });
    expect(sentry.captureException).toHaveBeenNthCalledWith(2, "late", undefined);
  });

  it("keeps working when the reporter itself fails", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const broken = {
      ...fakeSentry(),
      captureException: () => {
        throw new Error("quota");
      },
    };
    const { reporter: errors, log } = reporter({ load: () => Promise.resolve(broken) });
    await errors.start();
    expect(() => errors.report(new Error("boom"))).not.toThrow();
    expect(log).toHaveBeenCalled();

    const { reporter: unreachable } = reporter({
      load: () => Promise.reject(new Error("blocked")),
    });
    await expect(unreachable.start()).resolves.toBe(false);
    expect(() => unreachable.report(new Error("boom"))).not.toThrow();
    warn.mockRestore();
  });
});
