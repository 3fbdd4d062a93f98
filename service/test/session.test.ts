import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";
import { TestClient, firstError, signedIn } from "./helpers/client.js";

const GET_USER = `query GetUser { getUser { id email firstname lastname settings { id name active } team { url } } }`;
const REFRESH = `mutation RefreshToken { refreshToken { token } }`;
const LOGOUT = `mutation Logout { logout }`;

let service: TestService;

beforeAll(async () => {
  service = await startTestService();
});
afterAll(() => service.close());

describe("signing in", () => {
  it("sets the user, ws-access-token and HttpOnly session cookies and GetUser returns the demo user", async () => {
    const client = new TestClient(service.api);
    const login = await client.login(EMAILS.demo, DEMO_PASSWORD);
    expect(login.errors).toBeUndefined();
    expect(login.data?.login).toMatchObject({
      user: { email: EMAILS.demo, team: { url: "demo" } },
    });

    const byName = new Map(login.setCookies.map((cookie) => [cookie.name, cookie]));
    expect([...byName.keys()].sort()).toEqual(["session", "user", "ws-access-token"]);
    for (const cookie of byName.values()) {
      expect(cookie).toMatchObject({ path: "/", sameSite: "lax" });
      expect(cookie.secure).toBeFalsy();
      expect(cookie.maxAge).toBeGreaterThan(0);
    }
    expect(byName.get("session")?.httpOnly).toBe(true);
    expect(byName.get("user")?.httpOnly).toBeFalsy();
    expect(byName.get("ws-access-token")?.httpOnly).toBeFalsy();
    const cookieUser = JSON.parse(byName.get("user")!.value!);
    expect(cookieUser).toEqual({
      id: expect.stringMatching(/^[0-9a-f]{24}$/),
      email: EMAILS.demo,
      firstname: "Demo",
      lastname: "User",
    });
    // The answer's token is the WebSocket bearer, never the session secret.
    expect((login.data?.login as { token: string }).token).toBe(
      byName.get("ws-access-token")?.value,
    );
    expect(byName.get("session")?.value).not.toBe(byName.get("ws-access-token")?.value);

    const me = await client.gql(GET_USER);
    expect(me.errors).toBeUndefined();
    expect(me.data?.getUser).toMatchObject({
      id: cookieUser.id,
      email: EMAILS.demo,
      team: { url: "demo" },
    });
  });

  it.each([
    ["an unknown address", "nobody@tessaloom.local", DEMO_PASSWORD, "No such user found"],
    ["a wrong password", EMAILS.demo, "not-the-password", "Wrong password"],
    ["a missing password", EMAILS.demo, null, "Wrong password"],
  ])("refuses %s with a clear text and sets no cookie", async (_case, email, password, text) => {
    const client = new TestClient(service.api);
    const answer = await client.gql(
      `mutation Login($email: String!, $password: String) { login(email: $email, password: $password) { token } }`,
      { email, password },
    );
    expect(firstError(answer)).toBe(text);
    expect(answer.setCookies).toEqual([]);
  });

  it("accepts the address in another letter case and with spaces around it", async () => {
    const client = new TestClient(service.api);
    const answer = await client.login("  Demo@Tessaloom.LOCAL ", DEMO_PASSWORD);
    expect(answer.errors).toBeUndefined();
  });
});

describe("signing in from an invitation to a space", () => {
  const LOGIN_TO = `mutation Login($email: String!, $password: String, $project: ID) {
    login(email: $email, password: $password, project: $project) { user { team { url } } }
  }`;

  it("opens the team of a space the user belongs to, and ignores a space they do not", async () => {
    const robin = await signedIn(service.api, EMAILS.robin, DEMO_PASSWORD);
    const spaces = (await robin.gql("query { getProjects { id name } }")).data?.getProjects as {
      id: string;
      name: string;
    }[];
    const ops = spaces.find((space) => space.name === "Northwind Ops")!.id;

    const sam = new TestClient(service.api);
    const answer = await sam.gql(LOGIN_TO, {
      email: EMAILS.sam,
      password: DEMO_PASSWORD,
      project: ops,
    });
    expect(answer.data?.login).toEqual({ user: { team: { url: "northwind" } } });
    const names = (
      (await sam.gql("query { getProjects { name } }")).data?.getProjects as {
        name: string;
      }[]
    ).map((space) => space.name);
    expect(names).toContain("Northwind Ops");

    const alex = new TestClient(service.api);
    const other = await alex.gql(LOGIN_TO, {
      email: EMAILS.alex,
      password: DEMO_PASSWORD,
      project: ops,
    });
    expect(other.data?.login).toEqual({ user: { team: { url: "demo" } } });
  });
});

describe("calls without a valid session", () => {
  it("answer 'No access token' when no session cookie is sent", async () => {
    const answer = await new TestClient(service.api).gql(GET_USER);
    expect(firstError(answer)).toBe("No access token");
    expect(answer.data).toEqual({ getUser: null });
  });

  it("answer 'No access token' even when a forged user cookie is present", async () => {
    const client = new TestClient(service.api);
    client.cookies.set("user", JSON.stringify({ id: "0".repeat(24), email: EMAILS.demo }));
    expect(firstError(await client.gql(GET_USER))).toBe("No access token");
  });

  it("answer 'Token expired or invalid' for an unknown session token", async () => {
    const client = new TestClient(service.api);
    client.cookies.set("session", "forged-token");
    expect(firstError(await client.gql(GET_USER))).toBe("Token expired or invalid");
  });

  it("reach GraphQL also on POST /graphql", async () => {
    const answer = await new TestClient(`${service.url}/graphql`).gql(GET_USER);
    expect(firstError(answer)).toBe("No access token");
  });
});

describe("refreshing and signing out", () => {
  it("answers 'Token expired or invalid' once the session expired, and a refresh revives it", async () => {
    const client = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    expect((await client.post("/__test/expire-session")).status).toBe(200);
    expect(firstError(await client.gql(GET_USER))).toBe("Token expired or invalid");

    const wsBefore = client.cookies.get("ws-access-token");
    const refresh = await client.gql(REFRESH);
    expect(refresh.errors).toBeUndefined();
    expect(refresh.setCookies.map((cookie) => cookie.name).sort()).toEqual([
      "session",
      "user",
      "ws-access-token",
    ]);
    // The access token is renewed, and the answer names the new one.
    const renewed = (refresh.data?.refreshToken as { token: string }).token;
    expect(renewed).not.toBe(wsBefore);
    expect(client.cookies.get("ws-access-token")).toBe(renewed);
    expect((await client.gql(GET_USER)).data?.getUser).toMatchObject({ email: EMAILS.alex });
  });

  it("lets two refreshes from one page race without signing the page out", async () => {
    const client = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    const [first, second] = await Promise.all([client.gql(REFRESH), client.gql(REFRESH)]);
    expect(first.errors).toBeUndefined();
    expect(second.errors).toBeUndefined();
    expect((await client.gql(GET_USER)).errors).toBeUndefined();
  });

  // A browser that holds cookies of a session that is gone gets them cleared,
  // so its stale "user" cookie cannot send it back from the sign-in page.
  it.each([
    ["without a session cookie", (client: TestClient) => client, []],
    [
      "with an unknown session",
      (client: TestClient) => {
        client.cookies.set("session", "forged-token");
        return client;
      },
      ["session", "user", "ws-access-token"],
    ],
  ])("refuses a refresh %s with 'Invalid refresh token'", async (_case, prepare, cleared) => {
    const client = prepare(new TestClient(service.api));
    const answer = await client.gql(REFRESH);
    expect(firstError(answer)).toBe("Invalid refresh token");
    expect(answer.setCookies.map((cookie) => cookie.name).sort()).toEqual(cleared);
    expect(answer.setCookies.every((cookie) => cookie.maxAge === 0)).toBe(true);
  });

  it("refuses a refresh once the refresh window has passed too", async () => {
    const client = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    await client.post("/__test/expire-session?refresh=1");
    expect(firstError(await client.gql(REFRESH))).toBe("Invalid refresh token");
  });

  it("ends the session on logout, clears the three cookies, and the old cookie no longer works", async () => {
    const client = await signedIn(service.api, EMAILS.sam, DEMO_PASSWORD);
    const oldSession = client.cookies.get("session")!;
    const logout = await client.gql(LOGOUT);
    expect(logout.data).toEqual({ logout: true });
    const cleared = logout.setCookies.filter((cookie) => cookie.maxAge === 0).map((c) => c.name);
    expect(cleared.sort()).toEqual(["session", "user", "ws-access-token"]);
    expect(client.cookies.size).toBe(0);

    const replay = new TestClient(service.api);
    replay.cookies.set("session", oldSession);
    expect(firstError(await replay.gql(GET_USER))).toBe("Token expired or invalid");
    expect(firstError(await replay.gql(REFRESH))).toBe("Invalid refresh token");
  });
});

describe("test hooks", () => {
  it("exist only in test mode", async () => {
    const plain = await startTestService({ testMode: false, seed: false });
    try {
      const response = await fetch(`${plain.url}/__test/expire-session`, { method: "POST" });
      expect(response.status).not.toBe(200);
    } finally {
      await plain.close();
    }
  });
});
