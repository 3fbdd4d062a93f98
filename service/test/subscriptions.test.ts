import { createClient, type Client } from "graphql-ws";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import WebSocket from "ws";
import { signedIn, type TestClient } from "./helpers/client.js";
import { seedLookups } from "./helpers/seeded-places.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

const SUB_USER =
  "subscription SubUser($team: ID!) { subUser(team: $team) { id email firstname settings { name active } } }";
const SET_SETTING =
  "mutation SetSetting($name: String!, $active: Boolean!) { setSetting(name: $name, active: $active) { id name active } }";

let service: TestService;
let demoTeam: string;
const sockets: Client[] = [];

function wsUrl() {
  return service.api.replace(/^http/, "ws");
}

/** A graphql-ws client that connects as the browser does, without retries. */
function connect(params: Record<string, unknown> | undefined) {
  let onConnected = () => {};
  const connected = new Promise<void>((resolve) => (onConnected = resolve));
  const closed = new Promise<{ code: number; reason: string }>((resolve) => {
    const client = createClient({
      url: wsUrl(),
      webSocketImpl: WebSocket,
      connectionParams: params,
      lazy: false,
      retryAttempts: 0,
      onNonLazyError: () => {},
      on: {
        connected: () => onConnected(),
        closed: (event) => resolve(event as { code: number; reason: string }),
      },
    });
    sockets.push(client);
  });
  return { client: sockets[sockets.length - 1], connected, closed };
}

function paramsOf(client: TestClient) {
  return {
    authorization: `Bearer ${client.cookies.get("ws-access-token")}`,
    user: client.cookies.get("user"),
  };
}

/** Subscribes and collects results until `count` arrived (or an error). */
function collect(client: Client, query: string, variables: Record<string, unknown>, count = 1) {
  const results: unknown[] = [];
  let dispose = () => {};
  const done = new Promise<unknown[]>((resolve, reject) => {
    dispose = client.subscribe(
      { query, variables },
      {
        next: (value) => {
          results.push(value);
          if (results.length >= count) resolve(results);
        },
        error: (error) => reject(error),
        complete: () => resolve(results),
      },
    );
  });
  return { done, dispose: () => dispose() };
}

/**
 * Repeats a change until every subscription has seen an event: a subscribe
 * message is handled asynchronously, so the first change may come too early.
 */
async function untilDelivered(
  subs: { done: Promise<unknown> }[],
  change: (round: number) => Promise<unknown>,
) {
  let delivered = false;
  const all = Promise.all(subs.map((sub) => sub.done)).then(() => (delivered = true));
  for (let round = 0; round < 40 && !delivered; round++) {
    await change(round);
    await Promise.race([all, new Promise((resolve) => setTimeout(resolve, 100))]);
  }
  return all;
}

beforeAll(async () => {
  service = await startTestService({ file: true });
  demoTeam = await seedLookups(service.inspect()).team("demo");
});
afterAll(async () => {
  await Promise.all(sockets.map((client) => client.dispose()));
  await service.close();
});

describe("the subscription socket", () => {
  it.each([
    ["no connection parameters", undefined],
    ["an unknown token", { authorization: "Bearer not-a-token" }],
    ["the token without its Bearer prefix", "raw"],
  ])("is closed as forbidden with %s", async (_what, params) => {
    let connection = params as Record<string, unknown> | undefined;
    if (params === "raw") {
      const alex = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
      connection = { authorization: alex.cookies.get("ws-access-token") };
    }
    const { closed } = connect(connection);
    expect((await closed).code).toBe(4403);
  });

  it("refuses the session's HttpOnly token in place of the WebSocket token", async () => {
    const alex = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    const { closed } = connect({ authorization: `Bearer ${alex.cookies.get("session")}` });
    expect((await closed).code).toBe(4403);
  });

  it("delivers a teammate's change to subUser, with private fields only to the user themselves", async () => {
    const demo = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
    const alex = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    const own = collect(connect(paramsOf(demo)).client, SUB_USER, { team: demoTeam });
    const teammate = collect(connect(paramsOf(alex)).client, SUB_USER, { team: demoTeam });
    await untilDelivered([own, teammate], async (round) => {
      const change = await demo.gql(SET_SETTING, { name: "consults", active: round % 2 === 0 });
      expect(change.errors).toBeUndefined();
    });

    const [ownEvent] = (await own.done) as { data: { subUser: Record<string, unknown> } }[];
    expect(ownEvent.data.subUser).toMatchObject({ email: EMAILS.demo });
    expect(ownEvent.data.subUser.settings).toContainEqual({
      name: "consults",
      active: expect.any(Boolean),
    });
    own.dispose();
    teammate.dispose();
    const [teammateEvent] = (await teammate.done) as {
      data: { subUser: Record<string, unknown> };
    }[];
    expect(teammateEvent.data.subUser).toMatchObject({
      email: EMAILS.demo,
      firstname: "Demo",
      settings: null,
    });
  });

  it("refuses subUser for a team the subscriber does not belong to", async () => {
    const robin = await signedIn(service.api, EMAILS.robin, DEMO_PASSWORD);
    const sub = collect(connect(paramsOf(robin)).client, SUB_USER, { team: demoTeam });
    const [result] = (await sub.done) as { errors?: { message: string }[] }[];
    expect(result.errors?.[0]?.message).toBe("Team not found");
  });

  it("serves only subscriptions", async () => {
    const alex = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    const sub = collect(connect(paramsOf(alex)).client, "query { getUser { id } }", {});
    await expect(sub.done).rejects.toEqual([
      expect.objectContaining({ message: "Only subscriptions are served over the WebSocket" }),
    ]);
  });

  it("closes the sockets of a session when it signs out", async () => {
    const sam = await signedIn(service.api, EMAILS.sam, DEMO_PASSWORD);
    const { connected, closed } = connect(paramsOf(sam));
    await connected;
    await sam.gql("mutation { logout }");
    expect((await closed).code).toBe(4403);
  });

  it.each([
    ["an unknown token", async () => ({ authorization: "Bearer not-a-token" })],
    [
      "the token of an expired session",
      async () => {
        const alex = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
        await alex.post("/__test/expire-session");
        return paramsOf(alex);
      },
    ],
  ])(
    "tells the client why it refused %s, in the text its session-expired test matches",
    async (_what, params) => {
      const { closed } = connect(await params());
      expect(await closed).toEqual(
        expect.objectContaining({ code: 4403, reason: "Token expired or invalid" }),
      );
    },
  );

  it("is retried by graphql-ws after a refusal, and gets in once the client holds a renewed token", async () => {
    const alex = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    const attempts: string[] = [];
    const closes: number[] = [];
    const connected = new Promise<void>((resolve, reject) => {
      const client = createClient({
        url: wsUrl(),
        webSocketImpl: WebSocket,
        lazy: false,
        retryAttempts: 3,
        retryWait: () => new Promise((wait) => setTimeout(wait, 10)),
        // The first attempt still holds a stale token; the next one reads the renewed cookie.
        connectionParams: () => {
          attempts.push(attempts.length === 0 ? "stale" : "renewed");
          return attempts.length === 1 ? { authorization: "Bearer stale" } : paramsOf(alex);
        },
        onNonLazyError: reject,
        on: {
          connected: () => resolve(),
          closed: (event) => closes.push((event as { code: number }).code),
        },
      });
      sockets.push(client);
    });
    await connected;
    expect(attempts).toEqual(["stale", "renewed"]);
    expect(closes).toEqual([4403]);
  });

  it("keeps opening with the token a refresh replaced for a short while, and with the new one", async () => {
    const sam = await signedIn(service.api, EMAILS.sam, DEMO_PASSWORD);
    await sam.post("/__test/expire-session");
    const old = paramsOf(sam);
    expect((await sam.gql("mutation { refreshToken { token } }")).errors).toBeUndefined();
    expect(paramsOf(sam).authorization).not.toBe(old.authorization);
    for (const params of [old, paramsOf(sam)]) {
      const { connected } = connect(params);
      await connected;
    }
  });

  it("keeps an open socket on its session: once that expired a new subscription is told so, and after a refresh it works again", async () => {
    const demo = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
    const { client, connected } = connect(paramsOf(demo));
    await connected;
    await demo.post("/__test/expire-session");
    const refused = collect(client, SUB_USER, { team: demoTeam });
    const [result] = (await refused.done) as { errors?: { message: string }[] }[];
    expect(result.errors?.[0]?.message).toBe("Token expired or invalid");

    expect((await demo.gql("mutation { refreshToken { token } }")).errors).toBeUndefined();
    const accepted = collect(client, SUB_USER, { team: demoTeam });
    await untilDelivered([accepted], (round) =>
      demo.gql(SET_SETTING, { name: "consults", active: round % 2 === 0 }),
    );
    accepted.dispose();
  });

  it("takes the caller only from the token: another user's 'user' parameter changes nothing", async () => {
    const demo = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
    const robin = await signedIn(service.api, EMAILS.robin, DEMO_PASSWORD);
    const { closed } = connect({ user: demo.cookies.get("user") });
    expect((await closed).code).toBe(4403);

    const posing = { ...paramsOf(robin), user: demo.cookies.get("user") };
    const sub = collect(connect(posing).client, SUB_USER, { team: demoTeam });
    const [result] = (await sub.done) as { errors?: { message: string }[] }[];
    expect(result.errors?.[0]?.message).toBe("Team not found");
  });

  it("does not serve document collaboration sockets yet", async () => {
    const socket = new WebSocket(`${wsUrl()}collaboration/room-1`);
    const status = await new Promise<number>((resolve) => {
      socket.on("unexpected-response", (_req, res) => resolve(res.statusCode ?? 0));
      socket.on("error", () => resolve(-1));
    });
    expect(status).toBe(404);
  });
});
