import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { DocumentNode } from "graphql";
import { prefetchInitialData } from "./prefetch";
import type { PrefetchOperation } from "./prefetchPlan";

const ID = "0123456789abcdef01234567";
const OPERATIONS: PrefetchOperation[] = [
  "GetUser",
  "GetTeam",
  "GetUsers",
  "GetProjects",
  "GetPrivats",
  "GetTasks",
  "GetFiles",
  "GetNotifications",
  "GetTeams",
  "GetFolders",
];
const documents = Object.fromEntries(
  OPERATIONS.map((operation) => [operation, { operation } as unknown as DocumentNode]),
);

type Call = [PrefetchOperation, Record<string, unknown> | undefined];

function fakeClient(failing: PrefetchOperation[] = []) {
  const calls: Call[] = [];
  const query = vi.fn(
    ({ query, variables }: { query: DocumentNode; variables?: Record<string, unknown> }) => {
      const { operation } = query as unknown as { operation: PrefetchOperation };
      calls.push([operation, variables]);
      return failing.includes(operation)
        ? Promise.reject(new Error(`${operation} failed`))
        : Promise.resolve({ data: {} });
    },
  );
  return { client: { query } as never, calls };
}

describe("prefetchInitialData", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.spyOn(console, "error").mockImplementation(() => {});
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("asks nothing of a signed-out visitor or a meeting room", async () => {
    for (const [pathname, signedIn] of [
      ["/overview", false],
      ["/meetingroom/x", true],
    ] as const) {
      const { client, calls } = fakeClient();
      await expect(prefetchInitialData(client, { pathname, signedIn, documents })).resolves.toBe(
        false,
      );
      expect(calls).toEqual([]);
    }
  });

  it("reports the essential data missing when the team fails, though other lists load", async () => {
    const { client } = fakeClient(["GetTeam"]);
    const done = prefetchInitialData(client, { pathname: "/overview", signedIn: true, documents });
    await expect(done).resolves.toBe(false);
  });

  it("tolerates a failing list other than the team", async () => {
    const { client } = fakeClient(["GetProjects", "GetNotifications"]);
    const done = prefetchInitialData(client, { pathname: "/overview", signedIn: true, documents });
    await expect(done).resolves.toBe(true);
    await vi.runAllTimersAsync();
  });

  it("stops and tells nobody the session is good when the user fails", async () => {
    const { client, calls } = fakeClient(["GetUser"]);
    const onUser = vi.fn();
    const done = prefetchInitialData(client, {
      pathname: "/overview",
      signedIn: true,
      documents,
      onUser,
    });
    await expect(done).resolves.toBe(false);
    expect(calls.map(([operation]) => operation)).toEqual(["GetUser"]);
    expect(onUser).not.toHaveBeenCalled();
    expect(console.error).toHaveBeenCalledWith(
      "Failed to prefetch critical data:",
      expect.any(Error),
    );
  });

  it("runs the background and space stages only after the essential data, on their timers", async () => {
    const { client, calls } = fakeClient();
    const onUser = vi.fn();
    const done = prefetchInitialData(client, {
      pathname: `/${ID}/tasks`,
      signedIn: true,
      documents,
      onUser,
    });
    await expect(done).resolves.toBe(true);
    expect(onUser).toHaveBeenCalledOnce();
    const essential = calls.length;
    expect(calls).toContainEqual(["GetTasks", { project: ID }]);
    expect(calls.some(([operation]) => operation === "GetNotifications")).toBe(false);

    await vi.advanceTimersByTimeAsync(0);
    expect(calls.slice(essential)).toContainEqual(["GetNotifications", { first: 20 }]);
    expect(calls.some(([operation]) => operation === "GetFolders")).toBe(false);

    await vi.advanceTimersByTimeAsync(100);
    expect(calls).toContainEqual(["GetFolders", { project: ID }]);
    expect(calls).toContainEqual(["GetTasks", undefined]);
  });

  it("skips planned lists whose documents the client does not have", async () => {
    const { client, calls } = fakeClient();
    const done = prefetchInitialData(client, {
      pathname: "/overview",
      signedIn: true,
      documents: { GetUser: documents.GetUser, GetTeam: documents.GetTeam },
    });
    await expect(done).resolves.toBe(true);
    await vi.runAllTimersAsync();
    expect(calls.map(([operation]) => operation)).toEqual(["GetUser", "GetTeam"]);
  });
});
