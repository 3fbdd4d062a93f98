import { parseSetCookie } from "cookie";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startServer } from "../src/server.js";
import { readConfig } from "../src/config.js";
import { EMAILS, startTestService, type TestService } from "./helpers/service.js";

let service: TestService;

beforeAll(async () => {
  service = await startTestService();
});
afterAll(() => service.close());

function handOff(fields: Record<string, unknown>): string {
  return Buffer.from(
    JSON.stringify({
      authType: "signin",
      redirectUri: `${service.url}/redirect`,
      platform: "desktop",
      queryParams: { x: "1" },
      ...fields,
    }),
  ).toString("base64");
}

async function get(path: string, cookie = "") {
  const response = await fetch(new URL(path, service.url), {
    redirect: "manual",
    headers: cookie ? { Cookie: cookie } : {},
  });
  const cookies = response.headers.getSetCookie().map((line) => parseSetCookie(line));
  return { response, location: response.headers.get("location"), cookies };
}

/** Starts a Google sign-in; answers the stand-in page's address and the browser's nonce cookie. */
async function start(state: string) {
  const { response, location, cookies } = await get(
    `/api/oauth/google/start?state=${encodeURIComponent(state)}`,
  );
  expect(response.status).toBe(302);
  const nonce = cookies.find((cookie) => cookie.name === "oauth_nonce");
  expect(nonce).toMatchObject({ httpOnly: true, sameSite: "lax", path: "/api/oauth/" });
  return { provider: location!, nonceCookie: `oauth_nonce=${nonce!.value}` };
}

/** Picks an account on the stand-in provider's page; answers the callback address. */
async function choose(providerUrl: string, email: string): Promise<string> {
  const state = new URL(providerUrl, service.url).searchParams.get("state")!;
  const response = await fetch(new URL("/dev/sign-in/google", service.url), {
    method: "POST",
    redirect: "manual",
    headers: { "Content-Type": "application/x-www-form-urlencoded" },
    body: new URLSearchParams({ state, email }).toString(),
  });
  expect(response.status).toBe(302);
  return response.headers.get("location")!;
}

describe("the provider sign-in hand-off", () => {
  it("signs in the account chosen at the stand-in provider and returns to the client with its query", async () => {
    const { provider, nonceCookie } = await start(handOff({}));
    const page = await fetch(new URL(provider, service.url));
    expect(await page.text()).toContain(EMAILS.demo);

    const callback = await choose(provider, EMAILS.demo);
    const back = await get(callback, nonceCookie);
    expect(back.response.status).toBe(302);
    expect(back.location).toBe(`${service.url}/redirect?x=1`);
    const names = back.cookies.map((cookie) => cookie.name).sort();
    expect(names).toEqual(["oauth_nonce", "session", "user", "ws-access-token"]);

    // The same return address again is refused: the attempt is spent.
    const replay = await get(callback, nonceCookie);
    expect(replay.response.status).toBe(400);
  });

  it("hands a phone the token and address for the app", async () => {
    const { provider, nonceCookie } = await start(handOff({ platform: "ios" }));
    const back = await get(await choose(provider, EMAILS.alex), nonceCookie);
    const url = new URL(back.location!);
    expect(url.searchParams.get("email")).toBe(EMAILS.alex);
    expect(url.searchParams.get("token")).toBe(
      back.cookies.find((cookie) => cookie.name === "ws-access-token")?.value,
    );
  });

  it("refuses a return from another browser (no nonce, or another attempt's nonce)", async () => {
    const first = await start(handOff({}));
    const second = await start(handOff({}));
    const callback = await choose(first.provider, EMAILS.demo);
    expect((await get(callback)).response.status).toBe(400);
    expect((await get(callback, second.nonceCookie)).response.status).toBe(400);
  });

  it.each([
    ["another site", "https://evil.example/redirect"],
    ["a look-alike host", "http://127.0.0.1.evil.example/redirect"],
    ["a script address", "javascript:alert(1)"],
    ["credentials in the address", "http://user:pw@127.0.0.1/redirect"],
    ["no address", undefined],
  ])("refuses a return address on %s", async (_case, redirectUri) => {
    const state = handOff({ redirectUri: redirectUri ?? null });
    const { response, cookies } = await get(
      `/api/oauth/google/start?state=${encodeURIComponent(state)}`,
    );
    expect(response.status).toBe(400);
    expect(cookies).toEqual([]);
  });

  it("refuses a state that is not base64 JSON", async () => {
    expect((await get("/api/oauth/apple/start?state=%%%")).response.status).toBe(400);
    expect((await get("/api/oauth/apple/start")).response.status).toBe(400);
  });

  it("goes back to the sign-in page when the user cancels at the provider", async () => {
    const { provider, nonceCookie } = await start(handOff({}));
    const callback = await choose(provider, "");
    const back = await get(callback, nonceCookie);
    expect(back.location).toBe(`${service.url}/signin?x=1`);
    expect(back.cookies.map((cookie) => cookie.name)).toEqual(["oauth_nonce"]);
  });
});

describe("development pages outside test mode", () => {
  it("are not served unless their settings turn them on", async () => {
    const plain = await startServer({ ...readConfig({ PORT: "0", DB_PATH: ":memory:" }) });
    try {
      for (const path of ["/dev/outbox", "/dev/outbox.json", "/dev/sign-in/google"]) {
        expect((await fetch(new URL(path, plain.url))).status).toBe(404);
      }
      const state = Buffer.from(JSON.stringify({ redirectUri: `${plain.url}/redirect` })).toString(
        "base64",
      );
      const start = await fetch(new URL(`/api/oauth/google/start?state=${state}`, plain.url), {
        redirect: "manual",
      });
      expect(start.status).toBe(503);
    } finally {
      await plain.close();
    }
  });

  it("cannot be turned on in a production setting", () => {
    expect(() => readConfig({ DEV_OUTBOX: "1", NODE_ENV: "production" })).toThrow(
      "must not be set",
    );
    expect(() => readConfig({ DEV_SIGN_IN: "1", NODE_ENV: "production" })).toThrow(
      "must not be set",
    );
    expect(readConfig({ DEV_OUTBOX: "1", DEV_SIGN_IN: "1" }).accountEntry).toMatchObject({
      devOutbox: true,
      devSignIn: true,
    });
  });
});
