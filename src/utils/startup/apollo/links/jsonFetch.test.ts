import { describe, expect, it, vi } from "vitest";
import { handleRateLimitRetry, type RetryDeps } from "./jsonFetch";

type Step = number | Error | { status: number; body: string };

function scripted(steps: Step[]) {
  const sent: number[] = [];
  const request = vi.fn(async () => {
    sent.push(sent.length);
    const step = steps.shift() ?? 200;
    if (step instanceof Error) throw step;
    if (typeof step === "number") return new Response("{}", { status: step });
    return new Response(step.body, { status: step.status });
  });
  return { request, sent };
}

function deps(overrides: Partial<RetryDeps> = {}) {
  const events: string[] = [];
  const all: RetryDeps = {
    refreshToken: vi.fn(async () => {
      events.push("refresh");
    }),
    goToSignIn: vi.fn(() => events.push("signIn")),
    toastRateLimit: vi.fn((text: string) => events.push(`toast:${text}`)),
    wait: vi.fn(async (ms: number) => {
      events.push(`wait:${ms}`);
    }),
    ...overrides,
  };
  return { all, events };
}

describe("handleRateLimitRetry", () => {
  it.each([
    ["returns a 200 as it is", [200], 200, []],
    ["returns a 500 to its caller without retrying", [500], 500, []],
    ["returns a 404 unchanged", [404], 404, []],
    ["refreshes after a 401 and sends again", [401, 200], 200, ["refresh"]],
    [
      "waits 1, 2 and 4 seconds between network failures",
      [new Error("offline"), new Error("offline"), new Error("offline"), 200],
      200,
      ["wait:1000", "wait:2000", "wait:4000"],
    ],
  ])("%s", async (_, steps, status, expected) => {
    const { request } = scripted(steps);
    const { all, events } = deps();
    const response = await handleRateLimitRetry(request, 3, 1000, all);
    expect([response.status, events]).toEqual([status, expected]);
  });

  it.each([
    [
      "the service's details.message",
      '{"details":{"message":"Try in 1 min"}}',
      "toast:Try in 1 min",
    ],
    [
      "the general text without details",
      "{}",
      "toast:Rate limit exceeded. Please try again later.",
    ],
    [
      "the plain text when the body is not JSON",
      "busy",
      "toast:Too many requests. Please try again later.",
    ],
  ])("shows a 429 with %s and fails without retrying", async (_, body, toast) => {
    const { request } = scripted([{ status: 429, body }]);
    const { all, events } = deps();
    await expect(handleRateLimitRetry(request, 3, 1000, all)).rejects.toThrow(
      "Rate limit exceeded. Please try again later.",
    );
    expect([request.mock.calls.length, events]).toEqual([1, [toast]]);
  });

  it("goes to sign-in when the refresh after a 401 fails", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const { request } = scripted([401]);
    const { all, events } = deps({
      refreshToken: () => Promise.reject(new Error("Invalid refresh token")),
    });
    await expect(handleRateLimitRetry(request, 3, 1000, all)).rejects.toMatchObject({
      name: "AuthenticationError",
      message: "Authentication failed. Please sign in again.",
    });
    expect(events).toEqual(["signIn"]);
    expect(error.mock.calls[0][0]).toBe("Token refresh failed:");
    error.mockRestore();
  });

  it("fails with the network error on the last attempt", async () => {
    const offline = new Error("offline");
    const { request } = scripted([offline, offline, offline, offline]);
    const { all } = deps();
    await expect(handleRateLimitRetry(request, 3, 1000, all)).rejects.toBe(offline);
    expect(request).toHaveBeenCalledTimes(4);
  });

  it.each([
    ["the remembered network error", [new Error("offline"), 401, 401, 401], "offline"],
    ["a general message", [401, 401, 401, 401], "Request failed after retries"],
  ])("after refreshed 401s run out, fails with %s", async (_, steps, message) => {
    const { request } = scripted(steps);
    const { all } = deps();
    await expect(handleRateLimitRetry(request, 3, 1000, all)).rejects.toThrow(message);
    expect(request).toHaveBeenCalledTimes(4);
  });
});
