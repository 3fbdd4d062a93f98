import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient } from "./helpers/client.js";
import { count, sql } from "./helpers/db.js";
import { seedLookups } from "./helpers/seeded-places.js";
import { EMAILS, signInAll, startTestService, type TestService } from "./helpers/service.js";

// Walks the operations as an anonymous caller, as a user of the other team and
// with ids of records the caller may not see. A refusal reads exactly like a
// record that does not exist.

type Caller = "anonymous" | "demo" | "sam" | "robin";
type Ids = Record<string, string>;

interface Row {
  name: string;
  caller: Caller;
  query: string;
  variables?: (ids: Ids) => Record<string, unknown>;
  /** The first error's message. */
  error?: string;
  /** The field answers null without an error. */
  nothing?: boolean;
  /** Ids that must not appear anywhere in the answer. */
  hides?: (ids: Ids) => string[];
}

const Q = {
  getUser: "query { getUser { id email } }",
  getUsers: "query($project: ID, $task: ID) { getUsers(project: $project, task: $task) { id } }",
  getUserBasic: "query($id: ID!) { getUserBasic(id: $id) { id email } }",
  getTeam: "query { getTeam { id users { id } invited { id } } }",
  getTeams: "query { getTeams { id } }",
  getTeamData:
    "query($file: ID, $doc: ID, $meetingroom: ID) { getTeamData(file: $file, doc: $doc, meetingroom: $meetingroom) { name logo } }",
  getProjects: "query { getProjects { id users { id } } }",
  getProjectBasic: "query($id: ID!) { getProjectBasic(id: $id) { id name } }",
  getPrivats: "query { getPrivats { id users { id } } }",
  getMeetingrooms: "query { getMeetingrooms { id } }",
  getMeetingroom:
    "query($meetingroom: ID!) { getMeetingroom(meetingroom: $meetingroom) { id team { id } } }",
  setSetting:
    "mutation($id: ID, $name: String!) { setSetting(id: $id, name: $name, active: true) { id } }",
  setTag: 'mutation($project: ID!) { setTag(name: "Forged", project: $project) { id } }',
};

const FORGED = "0123456789abcdef01234567";

const ROWS: Row[] = [
  ...(
    [
      ["getUser", Q.getUser, undefined],
      ["getUsers", Q.getUsers, undefined],
      ["getTeam", Q.getTeam, undefined],
      ["getTeams", Q.getTeams, undefined],
      ["getProjects", Q.getProjects, undefined],
      ["getPrivats", Q.getPrivats, undefined],
      ["getMeetingrooms", Q.getMeetingrooms, undefined],
      ["getMeetingroom", Q.getMeetingroom, (ids: Ids) => ({ meetingroom: ids.standup })],
      ["setSetting", Q.setSetting, () => ({ name: "darkmode" })],
      ["setTag", Q.setTag, (ids: Ids) => ({ project: ids.web })],
    ] as const
  ).map(([name, query, variables]): Row => ({
    name: `${name} without a session`,
    caller: "anonymous",
    query,
    variables,
    error: "No access token",
  })),
  {
    name: "getUserBasic of a confirmed account without a session",
    caller: "anonymous",
    query: Q.getUserBasic,
    variables: (ids) => ({ id: ids.demoUser }),
    nothing: true,
  },
  {
    name: "getProjectBasic of a personal space",
    caller: "anonymous",
    query: Q.getProjectBasic,
    variables: (ids) => ({ id: ids.demoPersonal }),
    nothing: true,
  },
  ...(["unsharedFile", "unsharedDoc"] as const).map((key): Row => ({
    name: `getTeamData of an ${key} without a session`,
    caller: "anonymous",
    query: Q.getTeamData,
    variables: (ids) => (key === "unsharedFile" ? { file: ids[key] } : { doc: ids[key] }),
    nothing: true,
  })),
  {
    name: "getTeamData of another team's unshared file",
    caller: "robin",
    query: Q.getTeamData,
    variables: (ids) => ({ file: ids.unsharedFile }),
    nothing: true,
  },
  ...(
    [
      ["a space", { project: "web" }, "Project not found"],
      ["a task", { task: "webTask" }, "Task not found"],
    ] as const
  ).map(([what, args, error]): Row => ({
    name: `getUsers of another team's ${what}`,
    caller: "robin",
    query: Q.getUsers,
    variables: (ids) => Object.fromEntries(Object.entries(args).map(([k, v]) => [k, ids[v]])),
    error,
  })),
  {
    name: "getMeetingroom of another team",
    caller: "robin",
    query: Q.getMeetingroom,
    variables: (ids) => ({ meetingroom: ids.standup }),
    error: "Meetingroom not found",
  },
  {
    name: "setTag in another team's space",
    caller: "robin",
    query: Q.setTag,
    variables: (ids) => ({ project: ids.web }),
    error: "Project not found",
  },
  {
    name: "setSetting with another user's setting id",
    caller: "robin",
    query: Q.setSetting,
    variables: (ids) => ({ id: ids.demoSetting, name: "darkmode" }),
    error: "Setting not found",
  },
  ...(
    [
      ["getProjects", Q.getProjects, (ids: Ids) => [ids.web, ids.marketing, ids.demoPersonal]],
      ["getPrivats", Q.getPrivats, (ids: Ids) => [ids.demoAlex, ids.samAlex]],
      ["getMeetingrooms", Q.getMeetingrooms, (ids: Ids) => [ids.standup]],
      ["getUsers", Q.getUsers, (ids: Ids) => [ids.demoUser, ids.alexUser]],
      ["getTeam", Q.getTeam, (ids: Ids) => [ids.demoTeam, ids.demoUser]],
      ["getTeams", Q.getTeams, (ids: Ids) => [ids.demoTeam]],
    ] as const
  ).map(([name, query, hides]): Row => ({
    name: `${name} as another team's user`,
    caller: "robin",
    query,
    hides,
  })),
  ...(
    [
      ["another team's space", "ops"],
      ["a made-up id", "forged"],
      ["a teammate's personal space", "samPersonal"],
    ] as const
  ).map(([what, key]): Row => ({
    name: `getUsers with ${what}`,
    caller: "demo",
    query: Q.getUsers,
    variables: (ids) => ({ project: ids[key] }),
    error: "Project not found",
  })),
  {
    name: "getUsers with another team's task",
    caller: "demo",
    query: Q.getUsers,
    variables: (ids) => ({ task: ids.opsTask }),
    error: "Task not found",
  },
  {
    name: "getMeetingroom with another team's room",
    caller: "demo",
    query: Q.getMeetingroom,
    variables: (ids) => ({ meetingroom: ids.northwindRoom }),
    error: "Meetingroom not found",
  },
  {
    name: "setTag with another team's space",
    caller: "demo",
    query: Q.setTag,
    variables: (ids) => ({ project: ids.ops }),
    error: "Project not found",
  },
  {
    name: "getPrivats leaves out chats of the same team one is not in",
    caller: "demo",
    query: Q.getPrivats,
    hides: (ids) => [ids.samAlex, ids.samRobin],
  },
  {
    name: "getProjects as a member of two teams shows only the current team",
    caller: "sam",
    query: Q.getProjects,
    hides: (ids) => [ids.ops, ids.samNorthwindPersonal, ids.demoPersonal],
  },
  {
    name: "getUsers of a space of one's other (not current) team",
    caller: "sam",
    query: Q.getUsers,
    variables: (ids) => ({ project: ids.ops }),
    error: "Project not found",
  },
];

let service: TestService;
let ids: Ids;
let clients: Record<Caller, TestClient>;

async function lookUpIds(): Promise<Ids> {
  const { one, user, space, privatOf } = seedLookups(service.inspect());
  const personal = async (email: string, team: string) =>
    one(
      sql`SELECT p.id FROM projects p JOIN teams t ON t.id = p.team_id
       WHERE p.is_personal = 1 AND p.owner_id = ${await user(email)} AND t.url = ${team}`,
    );
  return {
    demoUser: await user(EMAILS.demo),
    alexUser: await user(EMAILS.alex),
    demoTeam: await one(sql`SELECT id FROM teams WHERE url = 'demo'`),
    web: await space("Website Relaunch"),
    marketing: await space("Marketing"),
    ops: await space("Northwind Ops"),
    demoPersonal: await personal(EMAILS.demo, "demo"),
    samPersonal: await personal(EMAILS.sam, "demo"),
    samNorthwindPersonal: await personal(EMAILS.sam, "northwind"),
    webTask: await one(
      sql`SELECT id FROM tasks WHERE project_id = ${await space("Website Relaunch")}`,
    ),
    opsTask: await one(
      sql`SELECT id FROM tasks WHERE project_id = ${await space("Northwind Ops")}`,
    ),
    standup: await one(sql`SELECT id FROM meetingrooms WHERE name = 'Daily standup'`),
    northwindRoom: await one(sql`SELECT id FROM meetingrooms WHERE name = 'Meeting with Robin'`),
    demoAlex: await privatOf(EMAILS.demo, EMAILS.alex),
    samAlex: await privatOf(EMAILS.sam, EMAILS.alex),
    samRobin: await privatOf(EMAILS.sam, EMAILS.robin),
    demoSetting: await one(sql`SELECT id FROM settings WHERE user_id = ${await user(EMAILS.demo)}`),
    unsharedFile: await one(sql`SELECT id FROM files WHERE name = 'navigation-mockup.png'`),
    sharedFile: await one(sql`SELECT id FROM files WHERE name = 'brand-guidelines.pdf'`),
    unsharedDoc: await one(sql`SELECT id FROM docs WHERE title = 'Project brief'`),
    forged: FORGED,
  };
}

beforeAll(async () => {
  service = await startTestService({ file: true });
  ids = await lookUpIds();
  clients = {
    anonymous: new TestClient(service.api),
    ...(await signInAll(service.api, ["demo", "sam", "robin"])),
  };
});
afterAll(() => service.close());

describe("access to records of other teams and spaces", () => {
  it.each(ROWS)("$name", async (row) => {
    const answer = await clients[row.caller].gql(row.query, row.variables?.(ids) ?? {});
    const text = JSON.stringify(answer.data ?? null);
    if (row.error) {
      expect(answer.errors?.[0]?.message).toBe(row.error);
    } else {
      expect(answer.errors).toBeUndefined();
    }
    if (row.nothing) expect(Object.values(answer.data ?? {})).toEqual([null]);
    for (const hidden of row.hides?.(ids) ?? []) expect(text).not.toContain(hidden);
    // Nothing the caller may not see leaks through a refused answer either.
    if (row.error) expect(Object.values(answer.data ?? {}).every((v) => v === null)).toBe(true);
  });

  it("changes nothing when a create is refused", async () => {
    const forged = await count(
      service.inspect(),
      sql`SELECT COUNT(*) FROM tags WHERE name = 'Forged'`,
    );
    expect(forged).toBe(0);
  });
});

describe("public reads answer what their pages need", () => {
  it.each([
    [
      "a space for the invitation page",
      Q.getProjectBasic,
      () => ({ id: ids.web }),
      { name: "Website Relaunch" },
    ],
    [
      "the team of a shared file",
      Q.getTeamData,
      () => ({ file: ids.sharedFile }),
      { name: "Tessaloom Demo" },
    ],
    [
      "the team of a meeting room",
      Q.getTeamData,
      () => ({ meetingroom: ids.standup }),
      { name: "Tessaloom Demo" },
    ],
  ])("%s", async (_what, query, variables, expected) => {
    const answer = await clients.anonymous.gql(query, variables());
    expect(answer.errors).toBeUndefined();
    expect(Object.values(answer.data ?? {})[0]).toMatchObject(expected);
  });

  it("lets team members see their own team behind an unshared file", async () => {
    const answer = await clients.demo.gql(Q.getTeamData, { file: ids.unsharedFile });
    expect(answer.data?.getTeamData).toMatchObject({ name: "Tessaloom Demo" });
  });
});

describe("reads of one's own records", () => {
  it("lists the user's spaces with the personal one first and the rest in the user's order", async () => {
    const answer = await clients.demo.gql(
      "query { getProjects { id name isPersonal position users { id email isAuth } } }",
    );
    const spaces = answer.data?.getProjects as { name: string; isPersonal: boolean }[];
    expect(spaces.map((space) => space.name)).toEqual([
      "Personal",
      "Website Relaunch",
      "Marketing",
    ]);
    expect(spaces[0].isPersonal).toBe(true);
  });

  it("never hands out another user's private fields in member lists", async () => {
    const answer = await clients.demo.gql(
      "query { getUsers { id settings { id } onboardingChecklist { dismissed } deviceId } }",
    );
    const users = answer.data?.getUsers as { id: string; settings: unknown }[];
    expect(users.length).toBe(3);
    for (const user of users) expect(user).toMatchObject({ settings: null, deviceId: null });
  });
});
