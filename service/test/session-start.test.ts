import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError, signedIn } from "./helpers/client.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";
import { Sockets, subscribe, untilDelivered } from "./helpers/live.js";
import { count, sql, value } from "./helpers/db.js";

const SET_IDBROWSER = `mutation ($token: String) { setIdbrowser(token: $token) }`;
const REMOVE_ACCOUNT = `mutation { removeAccount }`;
const LOGOUT = `mutation { logout }`;
const DEVICE = `query { getUser { id deviceId } }`;
const GET_USER = `query { getUser { id } }`;
const GET_TEAM = `query { getTeam { id users { id } invited { id } } }`;
const SET_TEAM = `mutation ($name: String) { setTeam(name: $name) { id } }`;
const UPDATE_TEAM = `mutation ($team: ID!, $name: String) { updateTeam(team: $team, name: $name) { id } }`;
const SUB_TEAM = `subscription ($user: ID!) { subTeam(user: $user) { id users { id } invited { id } } }`;

type Who = keyof typeof EMAILS;

let service: TestService;
let sockets: Sockets;
const ids: Record<string, string> = {};

const sign = (who: Who) => signedIn(service.api, EMAILS[who], DEMO_PASSWORD);
async function deviceOf(client: TestClient): Promise<string | null> {
  const answer = await client.gql<{ getUser: { deviceId: string | null } }>(DEVICE);
  if (!answer.data?.getUser) throw new Error(`GetUser failed: ${firstError(answer)}`);
  return answer.data.getUser.deviceId;
}
const register = async (client: TestClient, token: string | null) =>
  (await client.gql<{ setIdbrowser: string | null }>(SET_IDBROWSER, { token })).data?.setIdbrowser;

beforeAll(async () => {
  service = await startTestService({ file: true });
  sockets = new Sockets(service.api);
  for (const [key, email] of Object.entries(EMAILS)) {
    ids[key] = (await value(service.inspect(), sql`SELECT id FROM users WHERE email = ${email}`))!;
  }
});
afterAll(async () => {
  await sockets.closeAll();
  await service.close();
});

describe("setIdbrowser", () => {
  it("stores the browser's token as the user's device and answers it", async () => {
    const alex = await sign("alex");
    expect(await register(alex, "  token-alex-1  ")).toBe("token-alex-1");
    expect(await deviceOf(alex)).toBe("token-alex-1");
  });

  it("hands a token to the account that registered it last: the previous one no longer reaches that browser", async () => {
    const alex = await sign("alex");
    const sam = await sign("sam");
    await register(alex, "shared-browser");
    await register(sam, "shared-browser");
    expect(await deviceOf(sam)).toBe("shared-browser");
    expect(await deviceOf(alex)).toBeNull();
  });

  it("forgets a signed-out browser's token and falls back to the user's other browser", async () => {
    const home = await sign("robin");
    const office = await sign("robin");
    await register(home, "robin-home");
    await register(office, "robin-office");
    expect(await deviceOf(home)).toBe("robin-office");

    expect((await office.gql(LOGOUT)).data).toEqual({ logout: true });
    expect(await deviceOf(home)).toBe("robin-home");
    // An empty token removes this browser's registration.
    expect(await register(home, "")).toBeNull();
    expect(await deviceOf(home)).toBeNull();
  });

  it.each([
    ["without a session", null, "token", "No access token"],
    ["with a token no push service issues", "alex", "x".repeat(5000), "Invalid push token"],
  ] as const)("refuses a call %s", async (_case, who, token, message) => {
    const client = who ? await sign(who) : new TestClient(service.api);
    const before = who ? await deviceOf(client) : null;
    expect(firstError(await client.gql(SET_IDBROWSER, { token }))).toBe(message);
    if (who) expect(await deviceOf(client)).toBe(before);
  });
});

describe("removeAccount", () => {
  it("refuses a caller without a session", async () => {
    const anonymous = new TestClient(service.api);
    expect(firstError(await anonymous.gql(REMOVE_ACCOUNT))).toBe("No access token");
  });

  it("deletes the caller's account and own team, ends every session and clears the cookies; teammates keep the shared team without them", async () => {
    const db = service.inspect();
    const demo = await sign("demo");
    const otherBrowser = await sign("demo");
    const solo = (await demo.gql<{ setTeam: { id: string } }>(SET_TEAM, { name: "Solo" })).data!
      .setTeam.id;
    const shared = (await value(db, sql`SELECT id FROM teams WHERE url = 'demo'`))!;

    const alex = await sign("alex");
    const forAlex = subscribe<{ data?: { subTeam: { id: string; invited: { id: string }[] } } }>(
      sockets.open(alex),
      SUB_TEAM,
      { user: ids.alex },
    );
    await untilDelivered([forAlex.until(() => true)], (round) =>
      alex.gql(UPDATE_TEAM, { team: shared, name: `Tessaloom Demo ${round}` }),
    );
    const seen = forAlex.received.length;
    const demoSocket = sockets.open(otherBrowser);
    const socketClosed = new Promise<number>((resolve) =>
      demoSocket.on("closed", (event) => resolve((event as { code: number }).code)),
    );
    await new Promise<void>((resolve) => demoSocket.on("connected", () => resolve()));

    const answer = await demo.gql(REMOVE_ACCOUNT);
    expect(answer.data).toEqual({ removeAccount: true });
    const cleared = answer.setCookies.filter((cookie) => cookie.maxAge === 0).map((c) => c.name);
    expect(cleared.sort()).toEqual(["session", "user", "ws-access-token"]);

    expect(firstError(await otherBrowser.gql(GET_USER))).toBe("Token expired or invalid");
    expect(await socketClosed).toBe(4403);
    expect(firstError(await new TestClient(service.api).login(EMAILS.demo, DEMO_PASSWORD))).toBe(
      "No such user found",
    );
    expect(await count(db, sql`SELECT COUNT(*) FROM teams WHERE id = ${solo}`)).toBe(0);
    expect(await count(db, sql`SELECT COUNT(*) FROM sessions WHERE user_id = ${ids.demo}`)).toBe(0);

    const team = (await alex.gql<{ getTeam: { id: string; invited: { id: string }[] } }>(GET_TEAM))
      .data!.getTeam;
    expect(team.id).toBe(shared);
    expect(team.invited.map((user) => user.id)).not.toContain(ids.demo);
    // The removal's event: rename events of the rounds above may still come first.
    const event = (
      await forAlex.until(
        (result) => !result.data!.subTeam.invited.some((user) => user.id === ids.demo),
        seen,
      )
    ).data!.subTeam;
    expect(event.id).toBe(shared);
    expect(event.invited.map((user) => user.id)).not.toContain(ids.demo);
    forAlex.dispose();
  });
});
