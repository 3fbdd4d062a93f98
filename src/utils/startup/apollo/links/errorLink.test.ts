import {
  ApolloLink,
  Observable,
  execute,
  gql,
  type FetchResult,
  type Operation,
} from "@apollo/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createErrorLink, type ErrorLinkDeps } from "./errorLink";
import { decideGraphQLErrors, decideNetworkError, type ServiceError } from "./errorPolicy";

const QUERY = gql`
  query GetMessages {
    getMessages {
      id
    }
  }
`;

type Answer = FetchResult | Error;

/** A terminating link that answers each call with the next scripted answer. */
function scriptedLink(answers: Answer[]) {
  const seen: Operation[] = [];
  const link = new ApolloLink((operation) => {
    seen.push(operation);
    const answer = answers.shift() ?? { data: { getMessages: [] } };
    return new Observable<FetchResult>((observer) => {
      if (answer instanceof Error) {
        observer.error(answer);
        return;
      }
      observer.next(answer);
      observer.complete();
    });
  });
  return { link, seen };
}

function errors(...list: Array<string | ServiceError>): FetchResult {
  return {
    data: null,
    errors: list.map((e) => (typeof e === "string" ? { message: e } : e)) as never,
  };
}

interface Run {
  results: FetchResult[];
  error: unknown;
  done: boolean;
}

function harness(answers: Answer[], deps: Partial<ErrorLinkDeps> = {}) {
  const { link, seen } = scriptedLink(answers);
  const calls: string[] = [];
  const all: ErrorLinkDeps = {
    refreshToken: vi.fn(async () => {
      calls.push("refresh");
    }),
    goToSignIn: vi.fn(() => calls.push("signIn")),
    toast: vi.fn((message: string) => calls.push(`toast:${message}`)),
    pathname: () => "/space/tasks",
    retryDelayMs: 500,
    ...deps,
  };
  const chain = ApolloLink.from([createErrorLink(all), link]);
  const run = (): Run => {
    const state: Run = { results: [], error: undefined, done: false };
    execute(chain, { query: QUERY }).subscribe({
      next: (result) => state.results.push(result),
      error: (error: unknown) => {
        state.error = error;
        state.done = true;
      },
      complete: () => {
        state.done = true;
      },
    });
    return state;
  };
  return { run, seen, calls, deps: all };
}

describe("decideGraphQLErrors", () => {
  const plain = "/space/tasks";
  const room = "/meetingroom/abc";
  it.each([
    [
      "a validation message then no session: one toast, then sign-in",
      ["Name is required", "No access token"],
      {},
      plain,
      { toasts: ["Name is required"], outcome: "signIn" },
    ],
    [
      "an expiry in a meeting room: nothing at all",
      ["Token expired or invalid"],
      {},
      room,
      { toasts: [], outcome: "deliver" },
    ],
    [
      "no session in a meeting room: nothing at all",
      ["No access token"],
      {},
      room,
      { toasts: [], outcome: "deliver" },
    ],
    [
      "another error in a meeting room is still shown",
      ["Room is full"],
      {},
      room,
      { toasts: ["Room is full"], outcome: "deliver" },
    ],
    ["an expiry: refresh", ["jwt expired"], {}, plain, { toasts: [], outcome: "refresh" }],
    [
      "an expiry after a refresh: the caller's",
      ["jwt expired"],
      { didRefresh: true },
      plain,
      { toasts: [], outcome: "deliver" },
    ],
    [
      "errors after an expiry are not shown",
      ["Token Expired", "Something else"],
      {},
      plain,
      { toasts: [], outcome: "refresh" },
    ],
    [
      "two plain errors: two toasts",
      ["First", "Second"],
      {},
      plain,
      { toasts: ["First", "Second"], outcome: "deliver" },
    ],
  ])("%s", (_, messages, flags, path, expected) => {
    const list = messages.map((message) => ({ message }));
    expect(decideGraphQLErrors(list, flags, path)).toEqual(expected);
  });

  it.each([
    ["lastViewed", "boom", {}, "retryLater"],
    ["getMessages", "boom", {}, "retryLater"],
    ["getFolder", "boom", {}, "retryLater"],
    ["getMessages", "boom", { didRetryOnce: true }, "deliver"],
    ["getTask", "Wrong Task", {}, "retryLater"],
    ["getTask", "Cannot return null for non-nullable field Task.name", {}, "retryLater"],
    ["getTask", "Not allowed", {}, "deliver"],
    ["getTasks", "Wrong Task", {}, "deliver"],
  ])("%s failing with %j (flags %j): %s", (field, message, flags, outcome) => {
    expect(decideGraphQLErrors([{ message, path: [field, 0] }], flags, "/").outcome).toBe(outcome);
  });

  it("toasts a getTask error that is not transient", () => {
    expect(decideGraphQLErrors([{ message: "Not allowed", path: ["getTask"] }], {}, "/")).toEqual({
      toasts: ["Not allowed"],
      outcome: "deliver",
    });
  });
});

describe("decideNetworkError", () => {
  it.each([
    [["Failed to fetch"], {}, "/", "deliver"],
    [["Response not successful", "No access token"], {}, "/", "signIn"],
    [["jwt expired"], {}, "/", "refresh"],
    [["jwt expired"], { didRefresh: true }, "/", "deliver"],
    [["No access token"], {}, "/meetingroom/x", "deliver"],
  ])("%j with %j on %s: %s", (messages, flags, path, outcome) => {
    expect(decideNetworkError(messages, flags, path)).toBe(outcome);
  });
});

describe("the error link", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("shows the first error, then goes to sign-in when the second is No access token", async () => {
    const { run, calls } = harness([errors("Name is required", "No access token")]);
    const state = run();
    await vi.advanceTimersByTimeAsync(0);
    expect(calls).toEqual(["toast:Name is required", "signIn"]);
    expect(state.results[0].errors).toHaveLength(2);
  });

  it("ignores an expired session on a meeting-room page", async () => {
    const { run, calls, seen } = harness([errors("Token expired or invalid")], {
      pathname: () => "/meetingroom/123",
    });
    const state = run();
    await vi.advanceTimersByTimeAsync(0);
    expect([calls, seen.length, state.done]).toEqual([[], 1, true]);
  });

  it("repeats a getMessages failure once after 500 ms and delivers what the repeat brings", async () => {
    const failure = errors({ message: "busy", path: ["getMessages"] });
    const { run, seen, calls } = harness([failure, { data: { getMessages: [{ id: "m1" }] } }]);
    const state = run();
    await vi.advanceTimersByTimeAsync(499);
    expect(seen).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(seen).toHaveLength(2);
    expect(state.results).toEqual([{ data: { getMessages: [{ id: "m1" }] } }]);
    expect([calls, state.done]).toEqual([[], true]);
  });

  it("delivers a second identical getMessages failure without a toast or a third try", async () => {
    const failure = () => errors({ message: "busy", path: ["getMessages"] });
    const { run, seen, calls } = harness([failure(), failure()]);
    const state = run();
    await vi.advanceTimersByTimeAsync(5000);
    expect(seen).toHaveLength(2);
    expect(calls).toEqual([]);
    expect(state.results[0].errors?.[0].message).toBe("busy");
  });

  it("retries getTask on Wrong Task and toasts any other getTask error", async () => {
    const wrong = harness([errors({ message: "Wrong Task", path: ["getTask"] })]);
    wrong.run();
    await vi.advanceTimersByTimeAsync(500);
    expect([wrong.seen.length, wrong.calls]).toEqual([2, []]);

    const other = harness([errors({ message: "Task not found", path: ["getTask"] })]);
    other.run();
    await vi.advanceTimersByTimeAsync(500);
    expect([other.seen.length, other.calls]).toEqual([1, ["toast:Task not found"]]);
  });

  it("refreshes an expired session once and repeats the operation once", async () => {
    const { run, seen, calls } = harness([errors("jwt expired"), errors("jwt expired")]);
    const state = run();
    await vi.advanceTimersByTimeAsync(0);
    expect(calls).toEqual(["refresh"]);
    expect(seen).toHaveLength(2);
    expect(seen[1].getContext().didRefresh).toBe(true);
    expect(state.results[0].errors?.[0].message).toBe("jwt expired");
  });

  it("goes to sign-in and hands the error on when the refresh token is refused", async () => {
    const refused = new Error("Invalid refresh token");
    const { run, calls, seen } = harness([errors("Token expired or invalid")], {
      refreshToken: () => Promise.reject(refused),
      goToSignIn: () => calls.push("signIn"),
    });
    const state = run();
    await vi.advanceTimersByTimeAsync(0);
    expect([calls, seen.length, state.error]).toEqual([["signIn"], 1, refused]);
  });

  it("stays on the page when a refresh fails for another reason", async () => {
    const offline = new Error("Failed to fetch");
    const { run, calls } = harness([errors("jwt expired")], {
      refreshToken: () => Promise.reject(offline),
    });
    const state = run();
    await vi.advanceTimersByTimeAsync(0);
    expect([calls, state.error]).toEqual([[], offline]);
  });

  it("refreshes each of two operations that expire together", async () => {
    const { run, calls, seen } = harness([errors("jwt expired"), errors("jwt expired")]);
    run();
    run();
    await vi.advanceTimersByTimeAsync(0);
    expect(calls).toEqual(["refresh", "refresh"]);
    expect(seen).toHaveLength(4);
  });

  it.each([
    ["No access token sends to sign-in", new Error("No access token"), ["signIn"], 1],
    ["an expiry refreshes and repeats", new Error("jwt expired"), ["refresh"], 2],
    ["anything else reaches the caller", new Error("Failed to fetch"), [], 1],
  ])("on a network error, %s", async (_, failure, expectedCalls, attempts) => {
    const { run, calls, seen } = harness([failure]);
    const state = run();
    await vi.advanceTimersByTimeAsync(0);
    expect([calls, seen.length]).toEqual([expectedCalls, attempts]);
    if (attempts === 1) expect(state.error).toBe(failure);
  });

  it("reads a session error from the body of a failed response", async () => {
    const failure = Object.assign(new Error("Response not successful: 401"), {
      result: { errors: [{ message: "No access token" }] },
    });
    const { run, calls } = harness([failure]);
    run();
    await vi.advanceTimersByTimeAsync(0);
    expect(calls).toEqual(["signIn"]);
  });

  it("stops a pending repeat when the caller unsubscribes", async () => {
    const { seen } = harness([]);
    const { link, seen: sent } = scriptedLink([errors({ message: "x", path: ["getFolder"] })]);
    const chain = ApolloLink.from([
      createErrorLink({ toast: vi.fn(), pathname: () => "/", retryDelayMs: 500 }),
      link,
    ]);
    const subscription = execute(chain, { query: QUERY }).subscribe({});
    subscription.unsubscribe();
    await vi.advanceTimersByTimeAsync(1000);
    expect([sent.length, seen.length]).toEqual([1, 0]);
  });
});
