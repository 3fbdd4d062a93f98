import { createClient, type Client } from "graphql-ws";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import WebSocket from "ws";
import { firstError, signedIn, type TestClient } from "./helpers/client.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

const GET_USER = "query GetUser { getUser { email } }";
const GET_TEAMS = "query GetTeams { getTeams { id } }";

let service: TestService;
let demo: TestClient;
const sockets: Client[] = [];

beforeAll(async () => {
  service = await startTestService();
  demo = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
});
afterAll(async () => {
  await Promise.all(sockets.map((client) => client.dispose()));
  await service.close();
});

async function hook(path: string, body?: unknown, contentType = "application/json") {
  const response = await fetch(`${service.url}/__test/${path}`, {
    method: "POST",
    headers: { "Content-Type": contentType, Cookie: demo.cookieHeader() },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: response.status, body: (await response.json()) as Record<string, unknown> };
}

describe("inject-error", () => {
  it("fails the next call of the field with the message, then lets calls through", async () => {
    expect(await hook("inject-error", { field: "getUser", message: "Wrong Task" })).toEqual({
      status: 200,
      body: { field: "getUser", message: "Wrong Task", count: 1 },
    });
    const failed = await demo.gql(GET_USER);
    expect(failed.errors?.[0]).toMatchObject({ message: "Wrong Task", path: ["getUser"] });
    expect(failed.data).toEqual({ getUser: null });
    expect(firstError(await demo.gql(GET_USER))).toBeUndefined();
  });

  it("fails as many calls as count asks, and only of that field", async () => {
    await hook("inject-error", { field: "setTag", message: "Tag name taken", count: 2 });
    const setTag = `mutation SetTag($project: ID!) { setTag(name: "x", project: $project) { id } }`;
    const project = "0".repeat(24);
    expect(firstError(await demo.gql(GET_USER))).toBeUndefined();
    expect(firstError(await demo.gql(setTag, { project }))).toBe("Tag name taken");
    expect(firstError(await demo.gql(setTag, { project }))).toBe("Tag name taken");
    expect(firstError(await demo.gql(setTag, { project }))).toBe("Project not found");
  });

  it("does not consume the failure on a caller the field refuses anyway", async () => {
    await hook("inject-error", { field: "getTeams", message: "Injected" });
    const anonymous = await fetch(service.api, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ query: GET_TEAMS }),
    });
    expect(((await anonymous.json()) as { errors: { message: string }[] }).errors[0].message).toBe(
      "No access token",
    );
    expect(firstError(await demo.gql(GET_TEAMS))).toBe("Injected");
  });

  it.each([
    [{ field: "getNothing", message: "x" }, 400, 'Unknown root field "getNothing"'],
    [{ field: "getUser" }, 400, "message must be a text"],
    [{ field: "getUser", message: "x", count: 0 }, 400, "count must be from 1 to 1000"],
    [{ field: "getUser", message: "x", count: "2" }, 400, "count must be a whole number"],
  ])("refuses %o", async (body, status, message) => {
    expect(await hook("inject-error", body)).toEqual({ status, body: { errors: [{ message }] } });
  });

  it("takes JSON only", async () => {
    const answer = await hook("inject-error", { field: "getUser", message: "x" }, "text/plain");
    expect(answer.status).toBe(415);
  });
});

describe("delay", () => {
  /** Which of two operations sent together answers first. */
  async function firstToAnswer(slow: string, other: string) {
    const order: string[] = [];
    await Promise.all([slow, other].map((query) => demo.gql(query).then(() => order.push(query))));
    return order[0];
  }

  it("holds the named operation back on every call until removed, and no other", async () => {
    expect(await hook("delay", { operationName: "GetUser", ms: 400 })).toEqual({
      status: 200,
      body: { operationName: "GetUser", ms: 400, count: null },
    });
    const started = Date.now();
    expect(firstError(await demo.gql(GET_USER))).toBeUndefined();
    expect(Date.now() - started).toBeGreaterThanOrEqual(390);
    expect(await firstToAnswer(GET_USER, GET_TEAMS)).toBe(GET_TEAMS);

    await hook("delay", { operationName: "GetUser", ms: 0 });
    await hook("delay", { operationName: "GetTeams", ms: 1000 });
    expect(await firstToAnswer(GET_TEAMS, GET_USER)).toBe(GET_USER);
    await hook("reset");
    // Against a call held back 300 ms, an operation still held back 1000 ms would lose.
    await hook("delay", { operationName: "GetUser", ms: 300, count: 1 });
    expect(await firstToAnswer(GET_USER, GET_TEAMS)).toBe(GET_TEAMS);
  });

  it("with a count, holds back only that many calls", async () => {
    await hook("delay", { operationName: "GetTeams", ms: 1000, count: 1 });
    expect(await firstToAnswer(GET_TEAMS, GET_USER)).toBe(GET_USER);
    await hook("delay", { operationName: "GetUser", ms: 300, count: 1 });
    expect(await firstToAnswer(GET_USER, GET_TEAMS)).toBe(GET_TEAMS);
  });

  it.each([
    [{ ms: 10 }, "operationName must be a text"],
    [{ operationName: "GetUser" }, "ms must be a whole number"],
    [{ operationName: "GetUser", ms: 60_001 }, "ms must be from 0 to 60000"],
  ])("refuses %o", async (body, message) => {
    expect(await hook("delay", body)).toEqual({ status: 400, body: { errors: [{ message }] } });
  });
});

describe("drop-sockets", () => {
  it("closes every socket with 1012, and graphql-ws clients reconnect", async () => {
    const closes: number[] = [];
    let opened = 0;
    let reopened = () => {};
    const reconnected = new Promise<void>((resolve) => (reopened = resolve));
    let firstOpen = () => {};
    const connected = new Promise<void>((resolve) => (firstOpen = resolve));
    sockets.push(
      createClient({
        url: service.api.replace(/^http/, "ws"),
        webSocketImpl: WebSocket,
        lazy: false,
        retryAttempts: 2,
        retryWait: () => new Promise((wait) => setTimeout(wait, 10)),
        connectionParams: () => ({
          authorization: `Bearer ${demo.cookies.get("ws-access-token")}`,
        }),
        onNonLazyError: () => {},
        on: {
          connected: () => (++opened === 1 ? firstOpen() : reopened()),
          closed: (event) => closes.push((event as { code: number }).code),
        },
      }),
    );
    await connected;
    expect(await hook("drop-sockets")).toEqual({ status: 200, body: { dropped: 1 } });
    await reconnected;
    expect(closes).toEqual([1012]);
  });
});

describe("listeners", () => {
  it("counts the subscriptions waiting on a topic's key, and drops one that ends", async () => {
    const team = ((await demo.gql(GET_TEAMS)).data as { getTeams: { id: string }[] }).getTeams[0]
      .id;
    const count = async () => (await hook("listeners", { topic: "user", key: team })).body.count;
    expect(await count()).toBe(0);

    const client = createClient({
      url: service.api.replace(/^http/, "ws"),
      webSocketImpl: WebSocket,
      connectionParams: () => ({
        authorization: `Bearer ${demo.cookies.get("ws-access-token")}`,
      }),
    });
    sockets.push(client);
    const stop = client.subscribe(
      { query: "subscription ($team: ID!) { subUser(team: $team) { id } }", variables: { team } },
      { next: () => {}, error: () => {}, complete: () => {} },
    );
    await expect.poll(count).toBe(1);
    stop();
    await expect.poll(count).toBe(0);
    expect(await hook("listeners", { topic: "nothing", key: team })).toEqual({
      status: 200,
      body: { count: 0 },
    });
  });
});

describe("without TEST_MODE", () => {
  it.each([
    "expire-session",
    "inject-error",
    "delay",
    "drop-sockets",
    "listeners",
    "reset",
    "anything",
  ])("/__test/%s does not exist", async (path) => {
    const plain = await startTestService({ testMode: false, seed: false });
    try {
      for (const method of ["POST", "GET"]) {
        const response = await fetch(`${plain.url}/__test/${path}`, {
          method,
          headers: { "Content-Type": "application/json" },
          body: method === "POST" ? JSON.stringify({ field: "getUser", message: "x" }) : undefined,
        });
        expect(response.status).toBe(404);
      }
    } finally {
      await plain.close();
    }
  });
});
