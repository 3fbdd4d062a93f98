import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  ACCESS_TOKEN_GRACE_MS,
  DEFAULT_LIFETIMES,
  createSession,
  refreshSession,
  sessionByToken,
  sessionByWsToken,
  type IssuedSession,
  type SessionRow,
} from "../src/auth/sessions.js";
import { tokenDigest } from "../src/auth/tokens.js";
import { openDatabase, type OpenedDatabase } from "../src/db/database.js";
import { firstError, signedIn, type TestClient } from "./helpers/client.js";
import { rows, sql, value } from "./helpers/db.js";
import { freshDatabase } from "./helpers/databases.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

const GET_USER = `query GetUser { getUser { id email } }`;
const REFRESH = `mutation RefreshToken { refreshToken { token } }`;
const START = new Date("2030-01-01T00:00:00.000Z");
const at = (ms: number) => new Date(START.getTime() + ms);

describe("renewing the access token (session store, own clock)", () => {
  let opened: OpenedDatabase;
  let drop: () => Promise<void>;
  let issued: IssuedSession;

  beforeAll(async () => {
    const fresh = await freshDatabase();
    drop = fresh.drop;
    opened = await openDatabase(fresh.target);
    await opened.db
      .insertInto("users")
      .values({
        id: "u1",
        email: "u1@x.test",
        created_at: START.toISOString(),
        updated_at: START.toISOString(),
      })
      .execute();
  });
  afterAll(async () => {
    await opened.close();
    await drop();
  });

  const current = async (): Promise<SessionRow> => {
    const state = await sessionByToken(opened.db, issued.token, START);
    if (state.kind !== "valid" && state.kind !== "expired") throw new Error("no session");
    return state.session;
  };
  const refreshAt = async (ms: number) =>
    (await refreshSession(opened.db, await current(), issued.token, DEFAULT_LIFETIMES, at(ms)))
      .wsToken;
  const opens = async (token: string, ms: number) =>
    (await sessionByWsToken(opened.db, token, at(ms))).kind;

  it("issues a new token once the last one is older than the grace period, and the old one opens sockets only during it", async () => {
    issued = await createSession(opened.db, "u1", DEFAULT_LIFETIMES, START);
    const renewedAt = ACCESS_TOKEN_GRACE_MS + 1;
    const renewed = await refreshAt(renewedAt);
    expect(renewed).not.toBe(issued.wsToken);
    expect(await opens(renewed, renewedAt)).toBe("valid");
    expect(await opens(issued.wsToken, renewedAt + ACCESS_TOKEN_GRACE_MS - 1)).toBe("valid");
    expect(await opens(issued.wsToken, renewedAt + ACCESS_TOKEN_GRACE_MS)).toBe("invalid");
  });

  it("answers racing refreshes within the grace period with the same token, so every answer leaves a working cookie", async () => {
    issued = await createSession(opened.db, "u1", DEFAULT_LIFETIMES, START);
    const first = await refreshAt(ACCESS_TOKEN_GRACE_MS + 10);
    const racing = [
      await refreshAt(ACCESS_TOKEN_GRACE_MS + 20),
      await refreshAt(ACCESS_TOKEN_GRACE_MS + 500),
    ];
    expect(racing).toEqual([first, first]);
    // Only a refresh after the grace period renews it again.
    const later = await refreshAt(2 * ACCESS_TOKEN_GRACE_MS + 20);
    expect(later).not.toBe(first);
    expect(await opens(first, 2 * ACCESS_TOKEN_GRACE_MS + 30)).toBe("valid");
  });

  it("pushes the access and refresh windows out from the time of the refresh", async () => {
    const lifetimes = { accessMs: 1000, refreshMs: 5000 };
    issued = await createSession(opened.db, "u1", lifetimes, START);
    await refreshSession(opened.db, await current(), issued.token, lifetimes, at(4000));
    expect(await current()).toMatchObject({
      expiresAt: at(5000).toISOString(),
      refreshExpiresAt: at(9000).toISOString(),
    });
  });

  it("never stores a token in the clear", async () => {
    issued = await createSession(opened.db, "u1", DEFAULT_LIFETIMES, START);
    const renewed = await refreshAt(ACCESS_TOKEN_GRACE_MS + 1);
    const stored = JSON.stringify(await rows(opened.db, sql`SELECT * FROM sessions`));
    for (const secret of [issued.token, issued.wsToken, renewed]) {
      expect(stored).not.toContain(secret);
    }
  });
});

describe("refreshing over HTTP", () => {
  let service: TestService;
  beforeAll(async () => {
    service = await startTestService({
      file: true,
      lifetimes: { accessMs: 1500, refreshMs: 60_000 },
    });
  });
  afterAll(() => service.close());

  /** Milliseconds until the client's session stops answering calls. */
  const accessLeft = async (client: TestClient) => {
    const expires = await value(
      service.inspect(),
      sql`SELECT expires_at FROM sessions WHERE token_hash = ${tokenDigest(client.cookies.get("session")!)}`,
    );
    return Date.parse(expires!) - Date.now();
  };

  it("lets two operations that expired together each refresh, and both get the same working token", async () => {
    const client = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    expect((await client.post("/__test/expire-session")).status).toBe(200);
    const before = client.cookies.get("ws-access-token");

    // Each request carries the cookies as they were before either answer.
    const header = client.cookieHeader();
    const refreshOnce = () =>
      fetch(service.api, {
        method: "POST",
        headers: { "Content-Type": "application/json", Cookie: header },
        body: JSON.stringify({ query: REFRESH }),
      }).then(async (response) => ({
        body: (await response.json()) as { data?: { refreshToken: { token: string } } },
        cookies: response.headers.getSetCookie(),
      }));
    const [first, second] = await Promise.all([refreshOnce(), refreshOnce()]);
    const tokens = [first, second].map((answer) => answer.body.data?.refreshToken.token);
    expect(tokens[0]).toBeTruthy();
    expect(tokens[0]).not.toBe(before);
    expect(tokens[1]).toBe(tokens[0]);
    for (const answer of [first, second]) {
      expect(answer.cookies.find((line) => line.startsWith("ws-access-token="))).toContain(
        `ws-access-token=${tokens[0]}`,
      );
    }
    expect(firstError(await client.gql(GET_USER))).toBeUndefined();
  });

  it("uses the configured access lifetime: calls expire after it, and a refresh starts it again", async () => {
    const client = await signedIn(service.api, EMAILS.sam, DEMO_PASSWORD);
    const left = await accessLeft(client);
    expect(left).toBeGreaterThan(500);
    expect(left).toBeLessThanOrEqual(1500);
    const cookie = client.cookies.get("ws-access-token");
    expect(cookie).toBeTruthy();

    let answer = await client.gql(GET_USER);
    while (!answer.errors) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      answer = await client.gql(GET_USER);
    }
    expect(firstError(answer)).toBe("Token expired or invalid");

    const refresh = await client.gql(REFRESH);
    expect(refresh.errors).toBeUndefined();
    // The cookies live as long as the refresh window, not the access token.
    const maxAges = refresh.setCookies.map((line) => line.maxAge);
    expect(maxAges.every((age) => age !== undefined && age > 55 && age <= 60)).toBe(true);
    expect((await client.gql(GET_USER)).data?.getUser).toMatchObject({ email: EMAILS.sam });
  });
});
