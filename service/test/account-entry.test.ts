import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError, signedIn } from "./helpers/client.js";
import { count, rows, sql } from "./helpers/db.js";
import { seedLookups } from "./helpers/seeded-places.js";
import { latestLink, mailsTo } from "./helpers/outbox.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

const CHECK_EMAIL = `query CheckEmailMutation($email: String!) { checkEmail(email: $email) }`;
const SET_USER_BASIC = `mutation SetUserBasic($firstname: String, $lastname: String, $email: String,
  $password: String, $project: ID, $invited: ID, $token: String) {
  setUserBasic(firstname: $firstname, lastname: $lastname, email: $email, password: $password,
    project: $project, invited: $invited, token: $token) { token user { id firstname lastname email } }
}`;
const VERIFY = `query VerifyAccount($email: String!, $token: String!) {
  verifyAccount(email: $email, token: $token) { token user { id team { id url } } }
}`;
const RESEND = `mutation ResendEmail($email: String!) { resendEmail(email: $email) }`;
const FORGOT = `mutation ForgotPassword($email: String!) { forgotPassword(email: $email) }`;
const UPDATE = `mutation UpdatePassword($email: String!, $password: String!, $token: String!) {
  updatePassword(email: $email, password: $password, token: $token) { token user { id } }
}`;
const GET_USER = `query GetUser { getUser { id email team { url name } } }`;
const GET_PROJECTS = `query { getProjects { id name isPersonal } }`;

let service: TestService;

beforeAll(async () => {
  service = await startTestService({ file: true });
});
afterAll(() => service.close());

async function signUp(email: string, extra: Record<string, unknown> = {}) {
  const client = new TestClient(service.api);
  const answer = await client.gql(SET_USER_BASIC, {
    firstname: "Nova",
    lastname: "Reyes",
    email,
    password: "first-password",
    ...extra,
  });
  return { client, answer };
}

describe("signing up", () => {
  it("creates the account with its own team and personal space, signs nothing in and mails a verification link", async () => {
    const { client, answer } = await signUp("nova@example.com");
    expect(answer.errors).toBeUndefined();
    expect(answer.data?.setUserBasic).toMatchObject({
      token: null,
      user: { firstname: "Nova", lastname: "Reyes", email: "nova@example.com" },
    });
    expect(answer.setCookies).toEqual([]);
    expect(firstError(await client.gql(GET_USER))).toBe("No access token");

    const db = service.inspect();
    const [team] = await rows<{ name: string; url: string }>(
      db,
      sql`SELECT t.name, t.url FROM users u JOIN teams t ON t.id = u.current_team_id
        WHERE u.email = ${"nova@example.com"}`,
    );
    expect(team.name).toBe("Nova's Team");
    expect(team.url).toMatch(/^[a-z0-9-]+$/);
    const personal = await count(
      db,
      sql`SELECT COUNT(*) FROM projects p JOIN users u ON u.id = p.owner_id
        WHERE u.email = ${"nova@example.com"} AND p.is_personal = 1`,
    );
    expect(personal).toBe(1);

    const { mail, path, query } = await latestLink(service.url, "nova@example.com");
    expect(mail.kind).toBe("verification");
    expect(path).toBe("/signup/verify");
    expect(query.email).toBe("nova@example.com");
    expect(query.token).toMatch(/^[A-Za-z0-9_-]{43}$/);
    // Only a digest of the secret is stored.
    const stored = (
      await rows<{ token_hash: string }>(db, sql`SELECT token_hash FROM account_tokens`)
    ).map((row) => row.token_hash);
    expect(stored).not.toContain(query.token);
  });

  it.each([
    ["an address already in use", { email: EMAILS.demo }, "Email already in use"],
    ["the same address in another case", { email: "DEMO@tessaloom.local" }, "Email already in use"],
    ["a badly formed address", { email: "not-an-address" }, "Email invalid"],
    ["an empty password", { email: "empty@example.com", password: "" }, "Password cannot be empty"],
    ["an empty name", { email: "noname@example.com", firstname: " " }, "Full name cannot be empty"],
  ])("refuses %s", async (_case, fields, message) => {
    const { answer } = await signUp(String(fields.email), fields);
    expect(firstError(answer)).toBe(message);
  });

  describe("checkEmail", () => {
    const publicFields = async (email: string) => {
      const [user] = await rows(
        service.inspect(),
        sql`SELECT id, firstname, lastname, profile_img AS "profileImg", email FROM users
          WHERE email = ${email}`,
      );
      return user;
    };
    const callers: Record<string, TestClient> = {};
    beforeAll(async () => {
      await signUp("pending@example.com");
      const lookUp = seedLookups(service.inspect());
      const web = await lookUp.space("Website Relaunch");
      const invite = async (email: string) => {
        const response = await fetch(`${service.url}/__test/invite`, {
          method: "POST",
          headers: { "Content-Type": "application/json" },
          body: JSON.stringify({ project: web, email }),
        });
        expect(response.status).toBe(200);
      };
      // robin, invited, belongs to the demo team without being active in it.
      await invite(EMAILS.robin);
      await invite("casey@example.com");
      callers.nobody = new TestClient(service.api);
      for (const key of ["demo", "alex", "robin"] as const) {
        callers[key] = await signedIn(service.api, EMAILS[key], DEMO_PASSWORD);
      }
    });

    it.each([
      ["nobody", "nobody@example.com", () => "No Registered"],
      ["nobody", "pending@example.com", () => "Pending Authentication"],
      ["alex", "pending@example.com", () => "Pending Authentication"],
      ["alex", "casey@example.com", () => "Pending Registration"],
      ["nobody", EMAILS.demo, () => "Registered"],
      ["alex", EMAILS.demo, () => publicFields(EMAILS.demo)],
      ["robin", EMAILS.sam, () => publicFields(EMAILS.sam)],
      ["robin", EMAILS.demo, () => "Registered"],
      ["demo", EMAILS.robin, () => "Registered"],
    ])("answers %s asking about %s", async (caller, email, expected) => {
      const answer = await callers[caller].gql(CHECK_EMAIL, { email });
      expect(answer.errors).toBeUndefined();
      const text = answer.data?.checkEmail as string;
      const wanted = await expected();
      // A person the caller works with comes as JSON of their public fields.
      expect(typeof wanted === "string" ? text : JSON.parse(text)).toEqual(wanted);
    });
  });
});

describe("verifying an address", () => {
  it("refuses to sign in before, then verifies once, signs in and answers 'Link used' for the same link", async () => {
    await signUp("vera@example.com");
    const early = await new TestClient(service.api).login("vera@example.com", "first-password");
    expect(firstError(early)).toMatch(/confirm your email address first/);

    const { query } = await latestLink(service.url, "vera@example.com");
    const browser = new TestClient(service.api);
    const verified = await browser.gql(VERIFY, { email: query.email, token: query.token });
    expect(verified.errors).toBeUndefined();
    expect(browser.cookies.has("user")).toBe(true);
    const me = await browser.gql(GET_USER);
    expect(me.data?.getUser).toMatchObject({
      email: "vera@example.com",
      team: { name: "Nova's Team" },
    });

    const again = await new TestClient(service.api).gql(VERIFY, query);
    expect(firstError(again)).toBe("Link used");
    expect(
      (await new TestClient(service.api).login("vera@example.com", "first-password")).errors,
    ).toBeUndefined();
  });

  it.each([
    ["an unknown address", "ghost@example.com", "whatever", "No such user"],
    ["a forged secret", "forged@example.com", "A".repeat(43), "This link is not valid"],
    ["no secret at all", "forged@example.com", "", "This link is not valid"],
  ])("refuses %s", async (_case, email, token, message) => {
    await signUp("forged@example.com");
    const answer = await new TestClient(service.api).gql(VERIFY, { email, token });
    expect(firstError(answer)).toBe(message);
    expect(answer.setCookies).toEqual([]);
  });

  it("mails a new link on resend, after which only the new link works", async () => {
    await signUp("resend@example.com");
    const first = await latestLink(service.url, "resend@example.com");
    const client = new TestClient(service.api);
    expect((await client.gql(RESEND, { email: "resend@example.com" })).data?.resendEmail).toBe(
      true,
    );
    const second = await latestLink(service.url, "resend@example.com");
    expect(second.query.token).not.toBe(first.query.token);
    expect(firstError(await client.gql(VERIFY, first.query))).toBe("This link has expired");
    expect((await client.gql(VERIFY, second.query)).errors).toBeUndefined();
    // Verified accounts and unknown addresses get nothing.
    expect((await client.gql(RESEND, { email: "resend@example.com" })).data?.resendEmail).toBe(
      false,
    );
    expect((await client.gql(RESEND, { email: "ghost@example.com" })).data?.resendEmail).toBe(
      false,
    );
  });
});

describe("recovering a password", () => {
  it("answers true for an unknown address without mailing anyone", async () => {
    const answer = await new TestClient(service.api).gql(FORGOT, { email: "ghost@example.com" });
    expect(answer.data?.forgotPassword).toBe(true);
    expect(await mailsTo(service.url, "ghost@example.com")).toEqual([]);
  });

  it("sets the new password once with the mailed link, signs in and ends the account's other sessions", async () => {
    const elsewhere = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    const client = new TestClient(service.api);
    expect((await client.gql(FORGOT, { email: EMAILS.alex })).data?.forgotPassword).toBe(true);
    const { mail, path, query } = await latestLink(service.url, EMAILS.alex);
    expect(mail.kind).toBe("password-reset");
    expect(path).toBe("/signup/recover");

    const updated = await client.gql(UPDATE, { ...query, password: "brand-new-password" });
    expect(updated.errors).toBeUndefined();
    expect(client.cookies.has("session")).toBe(true);
    expect((await client.gql(GET_USER)).data?.getUser).toMatchObject({ email: EMAILS.alex });
    expect(firstError(await elsewhere.gql(GET_USER))).toBe("Token expired or invalid");

    expect(firstError(await new TestClient(service.api).login(EMAILS.alex, DEMO_PASSWORD))).toBe(
      "Wrong password",
    );
    expect(
      (await new TestClient(service.api).login(EMAILS.alex, "brand-new-password")).errors,
    ).toBeUndefined();
    const reuse = await new TestClient(service.api).gql(UPDATE, { ...query, password: "third" });
    expect(firstError(reuse)).toBe("Link used");
  });

  it.each([
    ["a forged secret", { token: "B".repeat(43) }, "This link is not valid"],
    ["another account's address", { email: EMAILS.demo }, "This link is not valid"],
  ])("refuses %s", async (_case, override, message) => {
    const client = new TestClient(service.api);
    await client.gql(FORGOT, { email: EMAILS.sam });
    const { query } = await latestLink(service.url, EMAILS.sam);
    const answer = await client.gql(UPDATE, { ...query, ...override, password: "stolen" });
    expect(firstError(answer)).toBe(message);
    expect(
      (await new TestClient(service.api).login(EMAILS.sam, DEMO_PASSWORD)).errors,
    ).toBeUndefined();
  });
});

describe("a browser whose session is gone", () => {
  it("gets its stale user cookie cleared with 'No access token'", async () => {
    const client = new TestClient(service.api);
    client.cookies.set("user", JSON.stringify({ id: "0".repeat(24), email: EMAILS.demo }));
    const answer = await client.gql(GET_USER);
    expect(firstError(answer)).toBe("No access token");
    const user = answer.setCookies.find((cookie) => cookie.name === "user");
    expect(user?.maxAge).toBe(0);
    expect(client.cookies.has("user")).toBe(false);
  });

  it("keeps the cookies of a valid session on other errors", async () => {
    const client = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
    const answer = await client.gql(GET_PROJECTS);
    expect(answer.setCookies).toEqual([]);
    expect(client.cookies.has("user")).toBe(true);
  });
});
