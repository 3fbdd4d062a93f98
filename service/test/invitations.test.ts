import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError, signedIn } from "./helpers/client.js";
import { Sockets, subscribe } from "./helpers/live.js";
import { rows, sql, value } from "./helpers/db.js";
import { latestLink } from "./helpers/outbox.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

const GET_USER_BASIC = `query GetUserBasic($id: ID!) { getUserBasic(id: $id) { id email } }`;
const EDI_USER_BASIC = `mutation EdiUserBasic($id: ID!, $firstname: String!, $lastname: String!,
  $email: String!, $password: String!, $token: String) {
  ediUserBasic(id: $id, firstname: $firstname, lastname: $lastname, email: $email,
    password: $password, token: $token) { token user { id email team { id url } } }
}`;
const JOIN = `mutation JoinProject($project: ID!) { joinProject(project: $project) { id } }`;
const LOGIN_TO = `mutation Login($email: String!, $password: String, $project: ID) {
  login(email: $email, password: $password, project: $project) { user { team { url } } }
}`;
const SET_USER_BASIC = `mutation SetUserBasic($firstname: String, $lastname: String, $email: String,
  $password: String, $project: ID, $invited: ID, $token: String) {
  setUserBasic(firstname: $firstname, lastname: $lastname, email: $email, password: $password,
    project: $project, invited: $invited, token: $token) { user { id } }
}`;
const VERIFY = `query VerifyAccount($email: String!, $token: String!) {
  verifyAccount(email: $email, token: $token) { user { id team { id url } } }
}`;
const PROJECT_NAMES = `query { getProjects { name } }`;

let service: TestService;
let spaces: { web: string; marketing: string; ops: string };
let demoId: string;

async function invite(project: string, email: string) {
  const response = await fetch(`${service.url}/__test/invite`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ project, email, invitedBy: demoId }),
  });
  expect(response.status).toBe(200);
  return (await response.json()) as { invitationId: string; userId: string; pending: boolean };
}

async function spaceNames(client: TestClient): Promise<string[]> {
  const answer = await client.gql<{ getProjects: { name: string }[] }>(PROJECT_NAMES);
  return answer.data?.getProjects.map((space) => space.name) ?? [];
}

beforeAll(async () => {
  service = await startTestService({ file: true });
  const db = service.inspect();
  const space = async (name: string) =>
    (await value(db, sql`SELECT id FROM projects WHERE name = ${name}`)) as string;
  spaces = {
    web: await space("Website Relaunch"),
    marketing: await space("Marketing"),
    ops: await space("Northwind Ops"),
  };
  demoId = (await value(db, sql`SELECT id FROM users WHERE email = ${EMAILS.demo}`)) as string;
});
afterAll(() => service.close());

describe("an invitation for someone without an account", () => {
  it("creates a pending account that only the link's secret completes, once", async () => {
    const issued = await invite(spaces.web, "casey@example.com");
    expect(issued.pending).toBe(true);
    const { mail, path, query } = await latestLink(service.url, "casey@example.com");
    expect(mail.kind).toBe("invitation");
    expect(mail.body).toContain("Website Relaunch");
    expect(path).toBe(`/signup/user/u/${issued.userId}`);
    expect(query.token).toMatch(/^[A-Za-z0-9_-]{43}$/);

    const browser = new TestClient(service.api);
    const basic = await browser.gql(GET_USER_BASIC, { id: issued.userId });
    expect(basic.data?.getUserBasic).toEqual({ id: issued.userId, email: "casey@example.com" });
    expect((await browser.gql('query { checkEmail(email: "casey@example.com") }')).data).toEqual({
      checkEmail: "Pending Registration",
    });

    const fields = {
      id: issued.userId,
      firstname: "Casey",
      lastname: "Lind",
      email: "casey@example.com",
      password: "casey-password",
    };
    // The forged link: the right account id, but no secret or a made-up one.
    for (const token of [undefined, null, "", "C".repeat(43)]) {
      const forged = await browser.gql(EDI_USER_BASIC, { ...fields, token });
      expect(firstError(forged)).toBe("This invitation link is not valid or has expired");
      expect(forged.setCookies).toEqual([]);
    }
    const wrongAddress = await browser.gql(EDI_USER_BASIC, {
      ...fields,
      email: "other@example.com",
      token: query.token,
    });
    expect(firstError(wrongAddress)).toBe("The email address does not match the invitation");

    const completed = await browser.gql(EDI_USER_BASIC, { ...fields, token: query.token });
    expect(completed.errors).toBeUndefined();
    expect(completed.data?.ediUserBasic).toMatchObject({
      user: { id: issued.userId, team: { url: "demo" } },
    });
    expect(await spaceNames(browser)).toEqual(
      expect.arrayContaining(["Website Relaunch", "Personal"]),
    );
    expect((await browser.gql(GET_USER_BASIC, { id: issued.userId })).data?.getUserBasic).toEqual({
      id: issued.userId,
      email: "casey@example.com",
    });

    const again = await new TestClient(service.api).gql(EDI_USER_BASIC, {
      ...fields,
      password: "taken-over",
      token: query.token,
    });
    expect(firstError(again)).toBe("This invitation was already used: sign in instead");
    expect(
      (await new TestClient(service.api).login("casey@example.com", "casey-password")).errors,
    ).toBeUndefined();
  });

  it("lets a sign-up with another address continue the invitation only with the link's secret", async () => {
    const withSecret = await invite(spaces.marketing, "invited-a@example.com");
    const link = await latestLink(service.url, "invited-a@example.com");
    const withoutSecret = await invite(spaces.marketing, "invited-b@example.com");

    const register = async (email: string, invited: string, token?: string) => {
      const client = new TestClient(service.api);
      const answer = await client.gql(SET_USER_BASIC, {
        firstname: "New",
        lastname: "Person",
        email,
        password: "pw-123456",
        project: spaces.marketing,
        invited,
        token,
      });
      expect(answer.errors).toBeUndefined();
      const { query } = await latestLink(service.url, email);
      await client.gql(VERIFY, query);
      return spaceNames(client);
    };
    expect(
      await register("personal-a@example.com", withSecret.invitationId, link.query.token),
    ).toContain("Marketing");
    expect(await register("personal-b@example.com", withoutSecret.invitationId)).not.toContain(
      "Marketing",
    );
  });
});

describe("a copied invite link", () => {
  // The link a member copies names only the space and the member who copied it.
  const robinState = async () =>
    rows(
      service.inspect(),
      sql`SELECT (SELECT COUNT(*) FROM project_members) AS members,
        (SELECT COUNT(*) FROM team_members) AS "teamMembers",
        (SELECT COUNT(*) FROM invitations WHERE accepted_at IS NOT NULL) AS accepted,
        (SELECT current_team_id FROM users WHERE email = ${EMAILS.robin}) AS "currentTeam"`,
    );

  it.each([
    ["without any invitation", async () => {}],
    [
      "while the space's open invitation is addressed to someone else",
      async () => void (await invite(spaces.marketing, "someone.else@example.com")),
    ],
  ])("grants nothing to an account %s", async (_case, setUp) => {
    await setUp();
    const robin = await signedIn(service.api, EMAILS.robin, DEMO_PASSWORD);
    const before = await robinState();
    expect(firstError(await robin.gql(JOIN, { project: spaces.marketing }))).toBe(
      "No invitation to this project",
    );
    // Signing in from the link's page does not let them in either.
    const page = new TestClient(service.api);
    const signIn = await page.gql(LOGIN_TO, {
      email: EMAILS.robin,
      password: DEMO_PASSWORD,
      project: spaces.marketing,
    });
    expect(signIn.data?.login).toEqual({ user: { team: { url: "northwind" } } });
    expect(await spaceNames(page)).not.toContain("Marketing");
    expect(await robinState()).toEqual(before);
  });
});

describe("an invitation for someone with an account", () => {
  it("links to the invitation page, and only the invited user can join the space", async () => {
    const issued = await invite(spaces.web, EMAILS.robin);
    expect(issued.pending).toBe(false);
    const { path } = await latestLink(service.url, EMAILS.robin);
    expect(path).toBe(`/signup/invite/${spaces.web}/${issued.invitationId}`);

    const alex = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    const sam = await signedIn(service.api, EMAILS.sam, DEMO_PASSWORD);
    expect(firstError(await sam.gql(JOIN, { project: spaces.marketing }))).toBe(
      "No invitation to this project",
    );
    // Already a member: joining changes nothing and answers the space.
    expect((await alex.gql(JOIN, { project: spaces.web })).data?.joinProject).toEqual({
      id: spaces.web,
    });

    const robin = await signedIn(service.api, EMAILS.robin, DEMO_PASSWORD);
    expect(await spaceNames(robin)).not.toContain("Website Relaunch");
    // A member hears of the newcomer.
    const live = new Sockets(service.api);
    const members = subscribe(
      live.open(alex),
      "subscription { subProject { id users { email } } }",
    );
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect((await robin.gql(JOIN, { project: spaces.web })).data?.joinProject).toEqual({
      id: spaces.web,
    });
    expect(await spaceNames(robin)).toContain("Website Relaunch");
    const heard = (await members.next()).data?.subProject as { id: string; users: object[] };
    expect(heard.id).toBe(spaces.web);
    expect(heard.users).toContainEqual({ email: EMAILS.robin });
    await live.closeAll();
    expect(firstError(await new TestClient(service.api).gql(JOIN, { project: spaces.web }))).toBe(
      "No access token",
    );
  });

  it("joins the space when the invited user signs in from the invitation page", async () => {
    await invite(spaces.marketing, EMAILS.sam);
    const sam = new TestClient(service.api);
    const answer = await sam.gql(LOGIN_TO, {
      email: EMAILS.sam,
      password: DEMO_PASSWORD,
      project: spaces.marketing,
    });
    expect(answer.data?.login).toEqual({ user: { team: { url: "demo" } } });
    expect(await spaceNames(sam)).toContain("Marketing");
  });
});
