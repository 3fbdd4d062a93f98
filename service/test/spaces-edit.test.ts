import type { RawBuilder } from "kysely";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { newId } from "../src/domain/ids.js";
import { firstError, signedIn, type TestClient } from "./helpers/client.js";
import { count, rows, sql, value } from "./helpers/db.js";
import { Sockets, subscribe, whenListening, type Events, type LiveResult } from "./helpers/live.js";
import { mailsTo } from "./helpers/outbox.js";
import { seedLookups } from "./helpers/seeded-places.js";
import {
  DEMO_PASSWORD,
  EMAILS,
  signInAll,
  startTestService,
  type TestService,
} from "./helpers/service.js";

const PROJECT_FIELDS = `id name logo color isPersonal position unread updated lastMessage createdAt
  users { id email isAuth }`;
const EDI_PROJECT = `mutation EdiProject($id: ID!, $name: String, $description: String,
  $logo: String, $newusers: [Employee], $users: [ID], $type: String) {
  ediProject(id: $id, name: $name, description: $description, logo: $logo, newusers: $newusers,
    users: $users, type: $type) { ${PROJECT_FIELDS} }
}`;
const SET_PROJECT = `mutation SetProject($name: String!, $description: String, $users: [ID!],
  $newusers: [Employee], $logo: String, $color: String, $type: String) {
  setProject(name: $name, description: $description, users: $users, newusers: $newusers,
    logo: $logo, color: $color, type: $type) { ${PROJECT_FIELDS} }
}`;
const DEL_PROJECT = `mutation DelProject($project: ID!) { delProject(project: $project) { id } }`;
const JOIN_PROJECT = `mutation JoinProject($project: ID!) { joinProject(project: $project) { id } }`;
const GET_PROJECTS = `query { getProjects { id } }`;
const EDI_TAG = `mutation EdiTag($id: ID!, $name: String, $isSprint: Boolean, $color: String, $tasks: [ID]) {
  ediTag(id: $id, name: $name, isSprint: $isSprint, color: $color, tasks: $tasks) {
    id name color isSprint tasks { id } project { id } }
}`;
const DEL_TAG = `mutation DelTag($id: ID!) { delTag(id: $id) { id name color isSprint } }`;
const SUB_PROJECT = `subscription SubProject { subProject { id name position users { id } } }`;

type Space = {
  id: string;
  name: string;
  users: { id: string; email?: string; isAuth?: boolean }[];
} & Record<string, unknown>;

let service: TestService;
let demo: TestClient;
let alex: TestClient;
let sam: TestClient;
let robin: TestClient;
const ids: Record<string, string> = {};

const one = async (query: RawBuilder<unknown>) => (await value(service.inspect(), query)) as string;
const countOf = (query: RawBuilder<unknown>) => count(service.inspect(), query);
const memberIds = (space: Space) => space.users.map((user) => user.id).sort();

/** Row counts of every table a space write touches: a refused write leaves them all as they were. */
const written = () =>
  rows(
    service.inspect(),
    sql`SELECT (SELECT COUNT(*) FROM projects) AS projects,
      (SELECT COUNT(*) FROM project_members) AS members,
      (SELECT COUNT(*) FROM task_states) AS states,
      (SELECT COUNT(*) FROM users) AS users,
      (SELECT COUNT(*) FROM team_members) AS "teamMembers",
      (SELECT COUNT(*) FROM invitations) AS invitations,
      (SELECT COUNT(*) FROM mail_outbox) AS mails`,
  );

const LOGO_PREFIX = "data:image/png;base64,";
/** A PNG data URL of exactly `length` characters. */
const logoOf = (length: number) => LOGO_PREFIX + "A".repeat(length - LOGO_PREFIX.length);
const MAX_LOGO = 256 * 1024;
const SPACE_COLORS = ["#FB8C72", "#34D7F8", "#D867C7", "#FBD067", "#47A1ED", "#4ED297", "#D5E1E4"];

async function ok<T = Space>(
  client: TestClient,
  query: string,
  variables: Record<string, unknown>,
) {
  const answer = await client.gql(query, variables);
  expect(answer.errors).toBeUndefined();
  return Object.values(answer.data ?? {})[0] as T;
}

async function spacesOf(client: TestClient): Promise<string[]> {
  const answer = await client.gql<{ getProjects: { id: string }[] }>(GET_PROJECTS);
  return answer.data!.getProjects.map((space) => space.id);
}

/** A fresh shared space (created beside the service: creating spaces is not this file's subject) of the demo team with these members. */
async function newSpace(name: string, members: string[]): Promise<string> {
  const db = service.inspect();
  const id = newId();
  const now = new Date().toISOString();
  await db
    .insertInto("projects")
    .values({
      id,
      team_id: ids.demoTeam,
      name,
      color: "#4F46E5",
      is_personal: 0,
      created_at: now,
      updated_at: now,
    })
    .execute();
  for (const member of members) {
    await db
      .insertInto("project_members")
      .values({ project_id: id, user_id: member, created_at: now })
      .execute();
  }
  return id;
}

beforeAll(async () => {
  service = await startTestService({ file: true });
  ({ demo, alex, sam, robin } = await signInAll(service.api, ["demo", "alex", "sam", "robin"]));
  const { space, user, team } = seedLookups(service.inspect());
  Object.assign(ids, {
    web: await space("Website Relaunch"),
    marketing: await space("Marketing"),
    ops: await space("Northwind Ops"),
    demoTeam: await team("demo"),
    demo: await user(EMAILS.demo),
    alex: await user(EMAILS.alex),
    sam: await user(EMAILS.sam),
    robin: await user(EMAILS.robin),
    design: await one(sql`SELECT id FROM tags WHERE name = 'Design'`),
    bug: await one(sql`SELECT id FROM tags WHERE name = 'Bug'`),
    sprint: await one(sql`SELECT id FROM tags WHERE name = 'Sprint 1'`),
    content: await one(sql`SELECT id FROM tags WHERE name = 'Content'`),
    facilities: await one(sql`SELECT id FROM tags WHERE name = 'Facilities'`),
    copyTask: await one(sql`SELECT id FROM tasks WHERE name = 'Draft the new homepage copy'`),
    navTask: await one(sql`SELECT id FROM tasks WHERE name = 'Design the navigation'`),
    newsletter: await one(sql`SELECT id FROM tasks WHERE name = 'Plan the launch newsletter'`),
  });
  ids.demoPersonal = await one(
    sql`SELECT id FROM projects WHERE owner_id = ${ids.demo} AND team_id = ${ids.demoTeam}`,
  );
});
afterAll(() => service.close());

describe("creating a space", () => {
  let pendingId: string;
  beforeAll(async () => {
    const invited = await ok(demo, EDI_PROJECT, {
      id: ids.marketing,
      newusers: [{ email: "pending.member@example.com" }],
    });
    pendingId = invited.users.find((user) => user.email === "pending.member@example.com")!.id;
  });

  it("makes the caller and the listed users members, with the default states, and invites new addresses once", async () => {
    const logo = logoOf(64);
    const space = await ok(demo, SET_PROJECT, {
      name: "  Launch Crew ",
      users: [ids.alex],
      logo,
      newusers: [
        { email: " quinn@example.com" },
        { email: "quinn@example.com" },
        { email: EMAILS.sam },
        // Already a member: not invited again.
        { email: EMAILS.alex },
        null,
      ],
    });
    const quinn = await one(sql`SELECT id FROM users WHERE email = 'quinn@example.com'`);
    expect(space).toMatchObject({ name: "Launch Crew", logo, isPersonal: false });
    expect(SPACE_COLORS).toContain(space.color);
    expect(space.position).toEqual(expect.any(Number));
    expect(memberIds(space)).toEqual([ids.demo, ids.alex, quinn].sort());
    expect(await spacesOf(alex)).toContain(space.id);

    const states = await rows(
      service.inspect(),
      sql`SELECT value, position FROM task_states WHERE project_id = ${space.id} ORDER BY position`,
    );
    expect(states).toEqual([
      { value: "Backlog", position: 1 },
      { value: "To Do", position: 2 },
      { value: "In Progress", position: 3 },
      { value: "Completed", position: 4 },
    ]);

    const invitations = async (to: string) =>
      (await mailsTo(service.url, to)).filter((mail) => mail.body.includes("Launch Crew"));
    expect(await invitations("quinn@example.com")).toHaveLength(1);
    expect(await invitations(EMAILS.alex)).toEqual([]);
    const [samMail] = await invitations(EMAILS.sam);
    expect(new URL(samMail.link).pathname).toMatch(new RegExp(`^/signup/invite/${space.id}/`));
    // A registered invitee joins when they accept, not before.
    expect(await spacesOf(sam)).not.toContain(space.id);
    await ok(sam, JOIN_PROJECT, { project: space.id });
    expect(await spacesOf(sam)).toContain(space.id);
  });

  it("takes a name of 100 characters, a logo of 256 KB and a colour in any case", async () => {
    const name = "n".repeat(100);
    const space = await ok(demo, SET_PROJECT, {
      name: ` ${name} `,
      logo: logoOf(MAX_LOGO),
      color: "#a1b2c3",
    });
    expect(space).toMatchObject({ name, color: "#a1b2c3" });
    expect(space.logo).toHaveLength(MAX_LOGO);
    expect(memberIds(space)).toEqual([ids.demo]);
  });

  it.each([
    ["an empty name", () => ({ name: "   " }), "A space name has 1 to 100 characters"],
    [
      "a name of 101 characters",
      () => ({ name: "n".repeat(101) }),
      "A space name has 1 to 100 characters",
    ],
    [
      "a logo at an address",
      () => ({ logo: "https://example.com/logo.png" }),
      "A space logo must be a PNG or JPEG image of at most 256 KB",
    ],
    [
      "an SVG logo",
      () => ({ logo: "data:image/svg+xml;base64,PHN2Zz4=" }),
      "A space logo must be a PNG or JPEG image of at most 256 KB",
    ],
    [
      "a logo over 256 KB",
      () => ({ logo: logoOf(MAX_LOGO + 1) }),
      "A space logo must be a PNG or JPEG image of at most 256 KB",
    ],
    [
      "a colour by name",
      () => ({ color: "red" }),
      "A space colour is # and six hexadecimal digits",
    ],
    [
      "a short colour",
      () => ({ color: "#12345" }),
      "A space colour is # and six hexadecimal digits",
    ],
    [
      "a member from another team",
      () => ({ users: [ids.alex, ids.robin] }),
      "Only registered members of the team can be members of a space",
    ],
    [
      "a pending invitee as a member",
      () => ({ users: [pendingId] }),
      "Only registered members of the team can be members of a space",
    ],
    [
      "an invalid address to invite",
      () => ({ newusers: [{ email: "someone@example.com" }, { email: "nope" }] }),
      "Email invalid",
    ],
  ])("refuses %s and writes nothing", async (_what, vars, message) => {
    const before = await written();
    const answer = await demo.gql(SET_PROJECT, { name: "Refused", ...vars() });
    expect(firstError(answer)).toBe(message);
    expect(await written()).toEqual(before);
  });
});

describe("editing a space", () => {
  it("changes only the fields sent; an empty logo removes it", async () => {
    const before = await ok(alex, EDI_PROJECT, { id: ids.web, logo: "data:image/png;base64,AA==" });
    expect(before.logo).toBe("data:image/png;base64,AA==");
    const renamed = await ok(alex, EDI_PROJECT, { id: ids.web, name: "  Website 2.0 " });
    expect(renamed).toMatchObject({ name: "Website 2.0", logo: "data:image/png;base64,AA==" });
    expect(renamed.color).toBe(before.color);
    expect(memberIds(renamed)).toEqual(memberIds(before));
    expect(await one(sql`SELECT description FROM projects WHERE id = ${ids.web}`)).toBe(
      "The new public website, from copy to launch.",
    );
    expect((await ok(alex, EDI_PROJECT, { id: ids.web, logo: "" })).logo).toBeNull();
  });

  it("adds and removes registered members from the full list, keeping pending invitees", async () => {
    const space = await newSpace("Crew", [ids.demo, ids.alex]);
    const invited = await ok(demo, EDI_PROJECT, {
      id: space,
      newusers: [{ email: "new.person@example.com" }],
    });
    const pending = invited.users.find((user) => user.isAuth === false);
    expect(pending).toMatchObject({ email: "new.person@example.com" });

    // The edit dialog lists pending invitees with the members; both forms keep them.
    for (const users of [
      [ids.demo, ids.sam],
      [ids.demo, ids.sam, pending!.id],
    ]) {
      const edited = await ok(demo, EDI_PROJECT, { id: space, users });
      expect(memberIds(edited)).toEqual([ids.demo, ids.sam, pending!.id].sort());
    }
    expect(await spacesOf(sam)).toContain(space);
    expect(await spacesOf(alex)).not.toContain(space);
  });

  it.each([
    [
      "another team's space",
      () => demo,
      () => ({ id: ids.ops, name: "Mine" }),
      "Project not found",
    ],
    [
      "a space the caller is not in",
      () => sam,
      () => ({ id: ids.marketing, name: "Mine" }),
      "Project not found",
    ],
    [
      "a member from another team",
      () => demo,
      () => ({ id: ids.marketing, users: [ids.demo, ids.robin] }),
      "Only registered members of the team can be members of a space",
    ],
    [
      "an empty member list",
      () => demo,
      () => ({ id: ids.marketing, users: [] }),
      "A space needs at least one member",
    ],
    [
      "sharing a personal space",
      () => demo,
      () => ({ id: ids.demoPersonal, users: [ids.demo, ids.alex] }),
      "A personal space cannot be shared",
    ],
    [
      "inviting into a personal space",
      () => demo,
      () => ({ id: ids.demoPersonal, newusers: [{ email: "x@example.com" }] }),
      "A personal space cannot be shared",
    ],
    [
      "an invalid address",
      () => demo,
      () => ({ id: ids.marketing, newusers: [{ email: "nope" }] }),
      "Email invalid",
    ],
    [
      "an empty name",
      () => demo,
      () => ({ id: ids.marketing, name: " " }),
      "A space name has 1 to 100 characters",
    ],
    [
      "a name of 101 characters",
      () => demo,
      () => ({ id: ids.marketing, name: "n".repeat(101) }),
      "A space name has 1 to 100 characters",
    ],
    [
      "a logo at an address",
      () => demo,
      () => ({ id: ids.marketing, logo: "http://127.0.0.1/logo.png" }),
      "A space logo must be a PNG or JPEG image of at most 256 KB",
    ],
    [
      "a logo over 256 KB",
      () => demo,
      () => ({ id: ids.marketing, logo: logoOf(MAX_LOGO + 1) }),
      "A space logo must be a PNG or JPEG image of at most 256 KB",
    ],
    [
      "a valid change with an invalid address to invite",
      () => demo,
      () => ({ id: ids.marketing, name: "Renamed", newusers: [{ email: "nope" }] }),
      "Email invalid",
    ],
  ])("refuses %s and writes nothing", async (_what, who, vars, message) => {
    const before = await written();
    expect(firstError(await who().gql(EDI_PROJECT, vars()))).toBe(message);
    expect(await written()).toEqual(before);
    const [marketing] = await rows(
      service.inspect(),
      sql`SELECT name, logo FROM projects WHERE id = ${ids.marketing}`,
    );
    expect(marketing).toEqual({ name: "Marketing", logo: null });
  });
});

describe("leaving a space", () => {
  it("removes only the caller; the last member's leaving deletes the space", async () => {
    const space = await newSpace("Short-lived", [ids.demo, ids.alex]);
    expect(await ok(alex, DEL_PROJECT, { project: space })).toEqual({ id: space });
    expect(await spacesOf(alex)).not.toContain(space);
    expect(await spacesOf(demo)).toContain(space);
    await ok(demo, DEL_PROJECT, { project: space });
    expect(await countOf(sql`SELECT COUNT(*) FROM projects WHERE id = ${space}`)).toBe(0);
  });

  it.each([
    [
      "the personal space",
      () => demo,
      () => ids.demoPersonal,
      "Your personal space cannot be left",
    ],
    ["another team's space", () => demo, () => ids.ops, "Project not found"],
    ["a space the caller is not in", () => sam, () => ids.marketing, "Project not found"],
  ])("refuses %s and writes nothing", async (_what, who, project, message) => {
    const before = await written();
    expect(firstError(await who().gql(DEL_PROJECT, { project: project() }))).toBe(message);
    expect(await written()).toEqual(before);
  });
});

describe("editing and deleting tags", () => {
  it("renames a list and sets exactly the tasks it holds", async () => {
    const list = await ok<Record<string, unknown>>(demo, EDI_TAG, {
      id: ids.sprint,
      name: "Sprint 1b",
      tasks: [ids.copyTask, ids.navTask],
    });
    expect(list).toEqual({
      id: ids.sprint,
      name: "Sprint 1b",
      color: "#0EA5E9",
      isSprint: true,
      tasks: expect.arrayContaining([{ id: ids.copyTask }, { id: ids.navTask }]),
      project: { id: ids.web },
    });
    expect(await countOf(sql`SELECT COUNT(*) FROM tasks WHERE sprint_id = ${ids.sprint}`)).toBe(2);
  });

  it("sets the tasks of a tag without touching their other tags", async () => {
    const tag = await ok<{ tasks: { id: string }[] }>(demo, EDI_TAG, {
      id: ids.bug,
      tasks: [ids.navTask],
      color: "#112233",
    });
    expect(tag.tasks).toEqual([{ id: ids.navTask }]);
    expect(
      await countOf(
        sql`SELECT COUNT(*) FROM task_tags WHERE task_id = ${ids.navTask} AND tag_id = ${ids.design}`,
      ),
    ).toBe(1);
  });

  it.each([
    ["another team's tag", () => demo, () => ({ id: ids.facilities, name: "x" }), "Tag not found"],
    [
      "a tag of a space the caller is not in",
      () => sam,
      () => ({ id: ids.content, name: "x" }),
      "Tag not found",
    ],
    [
      "tasks of another space",
      () => demo,
      () => ({ id: ids.design, tasks: [ids.newsletter] }),
      "Task not found",
    ],
    [
      "a tag with tasks becoming a list",
      () => demo,
      () => ({ id: ids.design, isSprint: true }),
      "Only a tag without tasks can become a list, or a list a tag",
    ],
    ["an empty name", () => demo, () => ({ id: ids.design, name: "" }), "Tag name cannot be empty"],
  ])("refuses %s", async (_what, who, vars, message) => {
    expect(firstError(await who().gql(EDI_TAG, vars()))).toBe(message);
    expect(await countOf(sql`SELECT COUNT(*) FROM tags WHERE name = 'x'`)).toBe(0);
  });

  it("deletes a tag, answering it as it was, and its tasks lose it", async () => {
    expect(firstError(await sam.gql(DEL_TAG, { id: ids.content }))).toBe("Tag not found");
    expect(firstError(await demo.gql(DEL_TAG, { id: ids.facilities }))).toBe("Tag not found");
    expect(await ok<Record<string, unknown>>(demo, DEL_TAG, { id: ids.content })).toEqual({
      id: ids.content,
      name: "Content",
      color: "#14B8A6",
      isSprint: false,
    });
    expect(await countOf(sql`SELECT COUNT(*) FROM task_tags WHERE tag_id = ${ids.content}`)).toBe(
      0,
    );
    expect(await countOf(sql`SELECT COUNT(*) FROM tasks WHERE id = ${ids.newsletter}`)).toBe(1);
  });
});

describe("space events", () => {
  let sockets: Sockets;
  beforeAll(() => {
    sockets = new Sockets(service.api);
  });
  afterAll(() => sockets.closeAll());

  const next = async (sub: Events<LiveResult>) => {
    const result = await sub.next();
    expect(result.errors).toBeUndefined();
    return result.data?.subProject as Space;
  };

  it("reach the space's members and the writer's other session; a removed member hears of the removal and nothing after", async () => {
    const space = await newSpace("Events", [ids.demo, ids.alex, ids.sam]);
    const demoElsewhere = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
    const subs = {
      demo: subscribe(sockets.open(demoElsewhere), SUB_PROJECT),
      alex: subscribe(sockets.open(alex), SUB_PROJECT),
      sam: subscribe(sockets.open(sam), SUB_PROJECT),
      robin: subscribe(sockets.open(robin), SUB_PROJECT),
    };
    let round = 0;
    await whenListening([subs.demo, subs.alex, subs.sam], () =>
      ok(demo, EDI_PROJECT, { id: space, name: `Events ${++round}` }),
    );
    await whenListening([subs.robin], () =>
      ok(robin, EDI_PROJECT, { id: ids.ops, name: `Ops ${++round}` }),
    );

    await ok(demo, EDI_PROJECT, { id: space, users: [ids.demo, ids.alex] });
    await ok(demo, EDI_PROJECT, { id: space, name: "Without sam" });
    await ok(sam, EDI_PROJECT, { id: ids.web, name: "Web, by sam" });
    await ok(robin, EDI_PROJECT, { id: ids.ops, name: "Ops, by robin" });

    const removal = await next(subs.sam);
    expect(removal.id).toBe(space);
    expect(memberIds(removal)).toEqual([ids.demo, ids.alex].sort());
    expect((await next(subs.sam)).name).toBe("Web, by sam");
    for (const sub of [subs.demo, subs.alex]) {
      expect(memberIds(await next(sub))).toEqual([ids.demo, ids.alex].sort());
      expect((await next(sub)).name).toBe("Without sam");
      expect((await next(sub)).name).toBe("Web, by sam");
    }
    // robin is in none of these spaces: his next event is his own space's.
    expect((await next(subs.robin)).name).toBe("Ops, by robin");

    // The last member leaving deletes the space; their other session hears it is gone.
    await ok(alex, DEL_PROJECT, { project: space });
    expect(memberIds(await next(subs.alex))).toEqual([ids.demo]);
    expect(memberIds(await next(subs.demo))).toEqual([ids.demo]);
    await ok(demo, DEL_PROJECT, { project: space });
    expect(await next(subs.demo)).toMatchObject({ id: space, users: [] });
    for (const sub of Object.values(subs)) sub.dispose();
  });

  it("bring a new space to each member's sidebar at once, at their own position, and to no one else", async () => {
    const subs = {
      alex: subscribe(sockets.open(alex), SUB_PROJECT),
      sam: subscribe(sockets.open(sam), SUB_PROJECT),
    };
    let round = 0;
    await whenListening([subs.alex, subs.sam], () =>
      ok(demo, EDI_PROJECT, { id: ids.web, name: `Web ${++round}` }),
    );
    const created = await ok(demo, SET_PROJECT, { name: "Broadcast", users: [ids.alex] });
    // sam hears of web but was never told of the new space.
    await ok(demo, EDI_PROJECT, { id: ids.web, name: "Web, after Broadcast" });

    const pushed = (sub: Events<LiveResult>, test: (space: Space) => boolean) =>
      sub.until((result) => test(result.data?.subProject as Space));
    const heard = (await pushed(subs.alex, (space) => space.id === created.id)).data
      ?.subProject as Space;
    expect(heard).toMatchObject({ name: "Broadcast" });
    expect(memberIds(heard)).toEqual([ids.demo, ids.alex].sort());
    const alexSidebar = await alex.gql<{ getProjects: { id: string; position: number }[] }>(
      `query { getProjects { id position } }`,
    );
    const own = alexSidebar.data!.getProjects.find((space) => space.id === created.id);
    expect(heard.position).toBe(own?.position);

    await pushed(subs.sam, (space) => space.name === "Web, after Broadcast");
    expect(subs.sam.has((result) => (result.data?.subProject as Space).id === created.id)).toBe(
      false,
    );
    for (const sub of Object.values(subs)) sub.dispose();
  });
});
