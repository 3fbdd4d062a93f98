import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError, signedIn } from "./helpers/client.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";
import { sql, value } from "./helpers/db.js";
import { Sockets, subscribe, untilDelivered } from "./helpers/live.js";

const TEAM = `id name url logo ambientAnswers brainMention reportsAi
  onboarding { role teamSize workType initialModal configureWorkspace createdAt updatedAt }
  users { id } invited { id email }`;
const SET_TEAM = `mutation ($name: String, $logo: String) { setTeam(name: $name, logo: $logo) { ${TEAM} } }`;
const UPDATE_TEAM = `mutation ($team: ID!, $name: String, $url: String, $logo: String, $user: ID,
  $kick: ID, $ambientAnswers: Boolean, $brainMention: Boolean, $reportsAi: Boolean) {
  updateTeam(team: $team, name: $name, url: $url, logo: $logo, user: $user, kick: $kick,
    ambientAnswers: $ambientAnswers, brainMention: $brainMention, reportsAi: $reportsAi) { ${TEAM} } }`;
const LEAVE_TEAM = `mutation ($team: ID!) { leaveTeam(team: $team) { ${TEAM} } }`;
const REMOVE_USER_TEAM = `mutation ($user: ID!, $team: ID!) { removeUserTeam(user: $user, team: $team) { ${TEAM} } }`;
const ADD_USER_TEAM = `mutation ($email: String, $id: ID, $text: String) {
  addUserTeam(email: $email, id: $id, text: $text) { ${TEAM} } }`;
const CONFIGURE = `mutation ($team: ID!, $onboarding: TeamOnboardingInput!) {
  configureWorkspace(team: $team, onboarding: $onboarding) { ${TEAM} } }`;
const GET_TEAM = `query { getTeam { ${TEAM} } }`;
const GET_TEAMS = `query { getTeams { id } }`;
const SUB_TEAM = `subscription ($user: ID!) { subTeam(user: $user) { id name url users { id } invited { id } } }`;

type Team = {
  id: string;
  name: string;
  url: string;
  users: { id: string }[];
  invited: { id: string; email: string }[];
  onboarding: Record<string, unknown> | null;
} & Record<string, unknown>;

let service: TestService;
let sockets: Sockets;
let demoTeam: string;
let northwind: string;
const ids: Record<string, string> = {};

const sign = (who: keyof typeof EMAILS) => signedIn(service.api, EMAILS[who], DEMO_PASSWORD);

async function currentTeam(client: TestClient): Promise<Team> {
  return ((await client.gql(GET_TEAM)).data as { getTeam: Team }).getTeam;
}

async function teamIds(client: TestClient): Promise<string[]> {
  return ((await client.gql(GET_TEAMS)).data as { getTeams: { id: string }[] }).getTeams.map(
    (team) => team.id,
  );
}

/** A fresh team owned by `owner`, with the given accounts added as members. */
async function newTeam(owner: TestClient, name: string, members: string[] = []): Promise<Team> {
  const created = await owner.gql<{ setTeam: Team }>(SET_TEAM, { name });
  expect(created.errors).toBeUndefined();
  for (const email of members) {
    expect(firstError(await owner.gql(ADD_USER_TEAM, { email }))).toBeUndefined();
  }
  return created.data!.setTeam;
}

beforeAll(async () => {
  service = await startTestService({ file: true });
  sockets = new Sockets(service.api);
  const db = service.inspect();
  demoTeam = (await value(db, sql`SELECT id FROM teams WHERE url = 'demo'`)) as string;
  northwind = (await value(db, sql`SELECT id FROM teams WHERE url = 'northwind'`)) as string;
  for (const [key, email] of Object.entries(EMAILS)) {
    ids[key] = (await value(db, sql`SELECT id FROM users WHERE email = ${email}`)) as string;
  }
});
afterAll(async () => {
  await sockets.closeAll();
  await service.close();
});

describe("setTeam", () => {
  it("creates a team with the caller as its member and makes it their current team", async () => {
    const demo = await sign("demo");
    const team = await newTeam(demo, "Launch Crew");
    expect(team).toMatchObject({ name: "Launch Crew", url: "launch-crew" });
    expect(team.users).toEqual([{ id: ids.demo }]);
    expect((await currentTeam(demo)).id).toBe(team.id);
    expect(await teamIds(demo)).toContain(team.id);
  });

  it.each([[""], ["   "], [null]])("refuses an empty name (%j)", async (name) => {
    const demo = await sign("demo");
    expect(firstError(await demo.gql(SET_TEAM, { name }))).toBe("Team name cannot be empty");
  });
});

describe("updateTeam", () => {
  it("renames, changes the slug (stored in lower case) and the AI switches", async () => {
    const demo = await sign("demo");
    const team = await newTeam(demo, "Renamers");
    const answer = await demo.gql<{ updateTeam: Team }>(UPDATE_TEAM, {
      team: team.id,
      name: "  Renamed  ",
      url: "Renamed-HQ",
      ambientAnswers: true,
      reportsAi: true,
    });
    expect(answer.errors).toBeUndefined();
    expect(answer.data!.updateTeam).toMatchObject({
      name: "Renamed",
      url: "renamed-hq",
      ambientAnswers: true,
      brainMention: false,
      reportsAi: true,
    });
    // Switches not sent keep their value.
    const again = await demo.gql<{ updateTeam: Team }>(UPDATE_TEAM, {
      team: team.id,
      brainMention: true,
    });
    expect(again.data!.updateTeam).toMatchObject({ name: "Renamed", ambientAnswers: true });
  });

  it.each([
    [
      "a dot that would change the host",
      "evil.example",
      "The URL may contain only letters, digits and -",
    ],
    ["a slash", "a/b", "The URL may contain only letters, digits and -"],
    ["white space", "my team", "The URL may contain only letters, digits and -"],
    ["an empty slug", "", "The URL may contain only letters, digits and -"],
    ["a reserved name", "www", "This URL is reserved"],
    ["another team's slug in other letter case", "NorthWind", "This URL is already taken"],
  ])("refuses a slug with %s", async (_what, url, message) => {
    const demo = await sign("demo");
    const team = await newTeam(demo, "Slug Rules");
    expect(firstError(await demo.gql(UPDATE_TEAM, { team: team.id, url }))).toBe(message);
    expect((await currentTeam(demo)).url).toBe(team.url);
  });

  it("keeps the team's own slug and lets a team go back to the shared default", async () => {
    const demo = await sign("demo");
    const team = await newTeam(demo, "Own Slug");
    expect(
      firstError(await demo.gql(UPDATE_TEAM, { team: team.id, url: team.url })),
    ).toBeUndefined();
    const back = await demo.gql<{ updateTeam: Team }>(UPDATE_TEAM, { team: team.id, url: "app" });
    expect(back.data!.updateTeam.url).toBe("app");
  });

  it.each([
    ["rename", { name: "Taken over" }],
    ["slug change", { url: "hijacked" }],
    ["switch", { brainMention: true }],
    ["kick", { kick: "alex" }],
  ])("refuses a %s of another team's record like a missing one", async (_what, change) => {
    const robin = await sign("robin");
    const variables: Record<string, unknown> = { team: demoTeam, ...change };
    if (variables.kick) variables.kick = ids.alex;
    expect(firstError(await robin.gql(UPDATE_TEAM, variables))).toBe("Team not found");
    const demo = await sign("demo");
    const seen = await demo.gql<{ updateTeam: Team }>(UPDATE_TEAM, { team: demoTeam });
    expect(seen.data!.updateTeam).toMatchObject({ name: "Tessaloom Demo", url: "demo" });
    expect(seen.data!.updateTeam.users.map((user) => user.id)).toContain(ids.alex);
  });

  it("switches only the caller's own current team", async () => {
    const sam = await sign("sam");
    const refused = await sam.gql(UPDATE_TEAM, { team: northwind, user: ids.robin });
    expect(firstError(refused)).toBe("You can only change your own current team");
    expect(
      firstError(await sam.gql(UPDATE_TEAM, { team: northwind, user: ids.sam })),
    ).toBeUndefined();
    expect((await currentTeam(sam)).id).toBe(northwind);
    expect(
      firstError(await sam.gql(UPDATE_TEAM, { team: demoTeam, user: ids.sam })),
    ).toBeUndefined();
    expect((await currentTeam(sam)).id).toBe(demoTeam);
  });

  it("kicks another member, never the caller, and only someone in the team", async () => {
    const demo = await sign("demo");
    const team = await newTeam(demo, "Kickers", [EMAILS.alex]);
    expect(firstError(await demo.gql(UPDATE_TEAM, { team: team.id, kick: ids.demo }))).toBe(
      "You cannot remove yourself.",
    );
    expect(firstError(await demo.gql(UPDATE_TEAM, { team: team.id, kick: ids.robin }))).toBe(
      "User not found",
    );
    const kicked = await demo.gql<{ updateTeam: Team }>(UPDATE_TEAM, {
      team: team.id,
      kick: ids.alex,
    });
    expect(kicked.data!.updateTeam.users).toEqual([{ id: ids.demo }]);
    expect(await teamIds(await sign("alex"))).not.toContain(team.id);
  });
});

describe("leaveTeam", () => {
  it("refuses to leave the last team, with the text the client shows", async () => {
    const robin = await sign("robin");
    expect(await teamIds(robin)).toEqual([northwind]);
    expect(firstError(await robin.gql(LEAVE_TEAM, { team: northwind }))).toBe(
      "This is your last Team. You cannot leave your last team.",
    );
    expect(await teamIds(robin)).toEqual([northwind]);
  });

  it("leaves a team and falls back to another team as the current one", async () => {
    const alex = await sign("alex");
    const team = await newTeam(alex, "Leavers");
    const left = await alex.gql<{ leaveTeam: Team }>(LEAVE_TEAM, { team: team.id });
    expect(left.errors).toBeUndefined();
    expect(left.data!.leaveTeam.users).toEqual([]);
    expect(await teamIds(alex)).not.toContain(team.id);
    expect((await currentTeam(alex)).id).not.toBe(team.id);
  });

  it("refuses leaving a team the caller is not in", async () => {
    const robin = await sign("robin");
    expect(firstError(await robin.gql(LEAVE_TEAM, { team: demoTeam }))).toBe("Team not found");
  });
});

describe("removeUserTeam", () => {
  it("gives a removed member without any other team a team of their own", async () => {
    const sam = await sign("sam");
    const team = await newTeam(sam, "Only Home", ["newcomer@tessaloom.local"]);
    const db = service.inspect();
    const newcomer = (await value(
      db,
      sql`SELECT id FROM users WHERE email = 'newcomer@tessaloom.local'`,
    )) as string;
    // A pending invitee has no team at all before or after.
    const removed = await sam.gql<{ removeUserTeam: Team }>(REMOVE_USER_TEAM, {
      team: team.id,
      user: newcomer,
    });
    expect(removed.data!.removeUserTeam.invited.map((user) => user.id)).not.toContain(newcomer);

    const alexTeams = await teamIds(await sign("alex"));
    const alexOnly = await newTeam(await sign("demo"), "Alex Only", [EMAILS.alex]);
    // Alex leaves every earlier team, so the new one is the only one left.
    for (const id of alexTeams) {
      await (await sign("alex")).gql(LEAVE_TEAM, { team: id });
    }
    expect(await teamIds(await sign("alex"))).toEqual([alexOnly.id]);
    const demo = await sign("demo");
    expect(
      firstError(await demo.gql(REMOVE_USER_TEAM, { team: alexOnly.id, user: ids.alex })),
    ).toBeUndefined();
    const alex = await sign("alex");
    const home = await currentTeam(alex);
    expect(home.name).toBe("Alex's Team");
    expect(home.users).toEqual([{ id: ids.alex }]);
  });

  it("refuses removals from a team the caller is not in", async () => {
    const robin = await sign("robin");
    expect(firstError(await robin.gql(REMOVE_USER_TEAM, { team: demoTeam, user: ids.sam }))).toBe(
      "Team not found",
    );
  });
});

/** An account that shares no team with the demo user: it signed up on its own. */
async function strangerId(): Promise<string> {
  const db = service.inspect();
  const known = await value(db, sql`SELECT id FROM users WHERE email = 'stranger@else.where'`);
  if (known) return known;
  const signUp = await new TestClient(service.api).gql(
    `mutation { setUserBasic(firstname: "Stran", lastname: "Ger", email: "stranger@else.where",
      password: "whatever-1") { user { id } } }`,
  );
  expect(signUp.errors).toBeUndefined();
  return (await value(db, sql`SELECT id FROM users WHERE email = 'stranger@else.where'`)) as string;
}

describe("addUserTeam", () => {
  it("invites an address without an account and adds an existing account at once", async () => {
    const demo = await sign("demo");
    const team = await newTeam(demo, "Inviters");
    const invited = await demo.gql<{ addUserTeam: Team }>(ADD_USER_TEAM, {
      email: " fresh@tessaloom.local ",
      text: "Welcome aboard",
    });
    expect(invited.errors).toBeUndefined();
    expect(invited.data!.addUserTeam.invited.map((user) => user.email)).toContain(
      "fresh@tessaloom.local",
    );
    expect(invited.data!.addUserTeam.users).toEqual([{ id: ids.demo }]);
    const mail = (await value(
      service.inspect(),
      sql`SELECT body FROM mail_outbox WHERE recipient = 'fresh@tessaloom.local'`,
    )) as string;
    expect(mail).toContain("Inviters");
    expect(mail).toContain("Welcome aboard");

    // A teammate from another team, by id.
    const added = await demo.gql<{ addUserTeam: Team }>(ADD_USER_TEAM, { id: ids.sam });
    expect(added.data!.addUserTeam.users.map((user) => user.id)).toContain(ids.sam);
    expect(await teamIds(await sign("sam"))).toContain(team.id);
  });

  it.each([
    ["an invalid address", { email: "not-an-address" }, "Email invalid"],
    ["nothing", {}, "Please select a contact or type an email"],
    ["someone already in the team", { email: EMAILS.demo }, "Email already in team"],
    ["an unknown user id", { id: "0123456789abcdef01234567" }, "User not found"],
    ["the id of someone the caller shares no team with", { id: "stranger" }, "User not found"],
  ])("refuses %s", async (_what, variables, message) => {
    const demo = await sign("demo");
    await newTeam(demo, "Refusers");
    if ("id" in variables && variables.id === "stranger") variables = { id: await strangerId() };
    expect(firstError(await demo.gql(ADD_USER_TEAM, variables))).toBe(message);
  });
});

describe("configureWorkspace", () => {
  it("merges answers over the stored ones and keeps when they were first given", async () => {
    const demo = await sign("demo");
    const team = await newTeam(demo, "Onboarders");
    const first = await demo.gql<{ configureWorkspace: Team }>(CONFIGURE, {
      team: team.id,
      onboarding: { role: "lead", teamSize: "2-10", workType: ["design"] },
    });
    const second = await demo.gql<{ configureWorkspace: Team }>(CONFIGURE, {
      team: team.id,
      onboarding: { initialModal: true },
    });
    const before = first.data!.configureWorkspace.onboarding!;
    expect(second.data!.configureWorkspace.onboarding).toMatchObject({
      role: "lead",
      teamSize: "2-10",
      workType: ["design"],
      initialModal: true,
      configureWorkspace: false,
      createdAt: before.createdAt,
    });
  });

  it("refuses another team's onboarding", async () => {
    const robin = await sign("robin");
    const answer = await robin.gql(CONFIGURE, { team: demoTeam, onboarding: { role: "x" } });
    expect(firstError(answer)).toBe("Team not found");
  });
});

describe("subTeam", () => {
  type TeamEvent = { data?: { subTeam: Team }; errors?: { message: string }[] };

  it("refuses to subscribe for another user, with an error and no data", async () => {
    const robin = await sign("robin");
    const sub = subscribe<TeamEvent>(sockets.open(robin), SUB_TEAM, { user: ids.demo });
    const result = await sub.until(() => true);
    expect(result.errors?.[0]?.message).toBe("User not found");
    expect(result.data ?? null).toBeNull();
  });

  it("tells the team's members of a change, listing only who works in it, and nobody else", async () => {
    const demo = await sign("demo");
    const team = await newTeam(demo, "Broadcast", [EMAILS.alex]);
    const alex = await sign("alex");
    const robin = await sign("robin");
    const forDemo = subscribe<TeamEvent>(sockets.open(demo), SUB_TEAM, { user: ids.demo });
    const forAlex = subscribe<TeamEvent>(sockets.open(alex), SUB_TEAM, { user: ids.alex });
    const outsider = subscribe<TeamEvent>(sockets.open(robin), SUB_TEAM, { user: ids.robin });
    await untilDelivered(
      [forDemo, forAlex].map((sub) => sub.until(() => true)),
      (round) => demo.gql(UPDATE_TEAM, { team: team.id, name: `Broadcast ${round}` }),
    );
    const event = await forAlex.until(() => true);
    expect(event.data!.subTeam.id).toBe(team.id);
    // Demo works in the new team; Alex only belongs to it.
    expect(event.data!.subTeam.users).toEqual([{ id: ids.demo }]);
    expect(event.data!.subTeam.invited.map((user) => user.id).sort()).toEqual(
      [ids.demo, ids.alex].sort(),
    );
    expect(outsider.received.filter((r) => r.data?.subTeam.id === team.id)).toEqual([]);
    forDemo.dispose();
    forAlex.dispose();
    outsider.dispose();
  });

  it("tells both teams' members when someone switches their current team", async () => {
    const sam = await sign("sam");
    const demo = await sign("demo");
    const robin = await sign("robin");
    expect(
      firstError(await sam.gql(UPDATE_TEAM, { team: demoTeam, user: ids.sam })),
    ).toBeUndefined();
    const inDemo = subscribe<TeamEvent>(sockets.open(demo), SUB_TEAM, { user: ids.demo });
    const inNorthwind = subscribe<TeamEvent>(sockets.open(robin), SUB_TEAM, { user: ids.robin });
    // Who works in the team, if the event is about it.
    const working = (result: TeamEvent, teamId: string) =>
      result.data?.subTeam.id === teamId
        ? result.data.subTeam.users.map((user) => user.id)
        : undefined;
    // Sam moves back and forth until both sides have heard of a move to Northwind.
    await untilDelivered(
      [
        inNorthwind.until((r) => working(r, northwind)?.includes(ids.sam) === true),
        inDemo.until((r) => working(r, demoTeam)?.includes(ids.sam) === false),
      ],
      (round) =>
        sam.gql(UPDATE_TEAM, { team: round % 2 === 0 ? northwind : demoTeam, user: ids.sam }),
    );
    await sam.gql(UPDATE_TEAM, { team: demoTeam, user: ids.sam });
    inDemo.dispose();
    inNorthwind.dispose();
  });

  it("tells a removed member only that the team is gone, and nothing after", async () => {
    const demo = await sign("demo");
    const team = await newTeam(demo, "Farewell", [EMAILS.sam]);
    const sam = await sign("sam");
    const forSam = subscribe<TeamEvent>(sockets.open(sam), SUB_TEAM, { user: ids.sam });
    // A harmless change first proves the subscription is live before the removal.
    await untilDelivered([forSam.until((r) => r.data?.subTeam.id === team.id)], (round) =>
      demo.gql(UPDATE_TEAM, { team: team.id, name: `Farewell ${round}` }),
    );
    const before = forSam.received.length;
    expect(
      firstError(await demo.gql(REMOVE_USER_TEAM, { team: team.id, user: ids.sam })),
    ).toBeUndefined();
    await new Promise((resolve) => setTimeout(resolve, 200));
    const removal = forSam.received.slice(before).filter((r) => r.data?.subTeam.id === team.id);
    expect(removal).toHaveLength(1);
    expect(removal[0].data!.subTeam).toMatchObject({ users: [], invited: [] });
    await demo.gql(UPDATE_TEAM, { team: team.id, name: "Farewell after" });
    await new Promise((resolve) => setTimeout(resolve, 200));
    expect(
      forSam.received.slice(before).filter((r) => r.data?.subTeam.id === team.id),
    ).toHaveLength(1);
    forSam.dispose();
  });
});

describe("without a session", () => {
  it.each([
    ["setTeam", SET_TEAM, { name: "Anon" }],
    ["updateTeam", UPDATE_TEAM, { team: "0123456789abcdef01234567", name: "Anon" }],
    ["leaveTeam", LEAVE_TEAM, { team: "0123456789abcdef01234567" }],
    ["removeUserTeam", REMOVE_USER_TEAM, { team: "0123456789abcdef01234567", user: "x" }],
    ["addUserTeam", ADD_USER_TEAM, { email: "a@b.co" }],
    ["configureWorkspace", CONFIGURE, { team: "0123456789abcdef01234567", onboarding: {} }],
    ["ediUser", 'mutation { ediUser(id: "x", firstname: "Anon") { id } }', {}],
    ["ediUserLanguage", 'mutation { ediUserLanguage(id: "x", language: "de") { id } }', {}],
  ])("%s answers the no-session text", async (_name, query, variables) => {
    const anonymous = new TestClient(service.api);
    expect(firstError(await anonymous.gql(query, variables))).toBe("No access token");
  });
});
