import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { firstError, signedIn, type TestClient } from "./helpers/client.js";
import { sql, value } from "./helpers/db.js";
import { newId } from "../src/domain/ids.js";
import { Sockets, subscribe, whenListening, type Events, type LiveResult } from "./helpers/live.js";
import { seedLookups } from "./helpers/seeded-places.js";
import {
  DEMO_PASSWORD,
  EMAILS,
  signInAll,
  startTestService,
  type TestService,
} from "./helpers/service.js";

const UPDATE_POSITION = `mutation UpdateSpacePosition($project: ID!, $position: Float!) {
  updateSpacePosition(project: $project, position: $position)
}`;
const GET_PROJECTS = `query { getProjects { id position isPersonal } }`;
const GET_TAGS = `query GetTags($project: ID) { getTags(project: $project) {
  id name isSprint project { id } } }`;
const EDI_PROJECT = `mutation EdiProject($id: ID!, $name: String) {
  ediProject(id: $id, name: $name) { id } }`;
const SUB_PROJECT = `subscription SubProject { subProject { id name position } }`;

type Space = { id: string; name?: string; position: number | null; isPersonal?: boolean };

let service: TestService;
let demo: TestClient;
let alex: TestClient;
let sam: TestClient;
let robin: TestClient;
let ids: { web: string; marketing: string; ops: string; demo: string; demoTeam: string };

async function positionOf(client: TestClient, space: string): Promise<number | null | undefined> {
  const answer = await client.gql<{ getProjects: Space[] }>(GET_PROJECTS);
  return answer.data!.getProjects.find((entry) => entry.id === space)?.position;
}

/** The caller's spaces as their sidebar lists them: placed ones ascending, then the personal one, then the rest. */
async function sidebarOf(client: TestClient): Promise<Space[]> {
  const answer = await client.gql<{ getProjects: Space[] }>(GET_PROJECTS);
  const spaces = answer.data!.getProjects;
  const placed = spaces.filter((space) => space.position).sort((a, b) => a.position! - b.position!);
  const unplaced = spaces
    .filter((space) => !space.position)
    .sort((a, b) => Number(b.isPersonal) - Number(a.isPersonal));
  return [...placed, ...unplaced];
}

/** A shared space of the demo team that demo has never placed in the sidebar. */
async function unplacedSpace(name: string): Promise<string> {
  const db = service.inspect();
  const id = newId();
  const now = new Date().toISOString();
  await db
    .insertInto("projects")
    .values({ id, team_id: ids.demoTeam, name, color: "#4F46E5", created_at: now, updated_at: now })
    .execute();
  await db
    .insertInto("project_members")
    .values({ project_id: id, user_id: ids.demo, position: null, created_at: now })
    .execute();
  return id;
}

const storedPosition = (space: string, user: string) =>
  value<number | null>(
    service.inspect(),
    sql`SELECT position FROM project_members WHERE project_id = ${space} AND user_id = ${user}`,
  );

beforeAll(async () => {
  service = await startTestService({ file: true });
  ({ demo, alex, sam, robin } = await signInAll(service.api, ["demo", "alex", "sam", "robin"]));
  const { space, user, team } = seedLookups(service.inspect());
  ids = {
    web: await space("Website Relaunch"),
    marketing: await space("Marketing"),
    ops: await space("Northwind Ops"),
    demo: await user(EMAILS.demo),
    demoTeam: await team("demo"),
  };
});
afterAll(() => service.close());

describe("updateSpacePosition", () => {
  it("stores the caller's own position, which getProjects answers; other members keep theirs", async () => {
    const alexBefore = await positionOf(alex, ids.marketing);
    const answer = await demo.gql(UPDATE_POSITION, { project: ids.marketing, position: -42.5 });
    expect(answer.errors).toBeUndefined();
    expect(answer.data).toEqual({ updateSpacePosition: true });
    expect(await positionOf(demo, ids.marketing)).toBe(-42.5);
    expect(await positionOf(alex, ids.marketing)).toBe(alexBefore);
  });

  it.each([
    ["a space the caller is not a member of", () => sam, () => ids.marketing],
    ["another team's space", () => demo, () => ids.ops],
    ["a space that does not exist", () => demo, () => "0123456789abcdef01234567"],
  ])("refuses %s and writes nothing", async (_case, caller, space) => {
    const before = await storedPosition(space(), ids.demo);
    const answer = await caller().gql(UPDATE_POSITION, { project: space(), position: 7 });
    expect(firstError(answer)).toBe("Project not found");
    expect(await storedPosition(space(), ids.demo)).toBe(before);
  });

  it("keeps a strict order through 60 drops into the same gap, each space where it was dropped", async () => {
    const unplaced = await unplacedSpace("Never placed");
    for (let drop = 0; drop < 60; drop++) {
      const before = await sidebarOf(demo);
      // The last entry is dropped between the first two, as the sidebar computes it.
      const moved = before[before.length - 1];
      const rest = before.slice(0, -1);
      const position = (rest[0].position! + rest[1].position!) / 2;
      const answer = await demo.gql(UPDATE_POSITION, { project: moved.id, position });
      expect(answer.data).toEqual({ updateSpacePosition: true });

      const after = await sidebarOf(demo);
      expect(after.map((space) => space.id)).toEqual(
        [rest[0], moved, ...rest.slice(1)].map((space) => space.id),
      );
      for (const [index, space] of after.entries()) {
        if (index > 0) expect(space.position).toBeGreaterThan(after[index - 1].position!);
      }
    }
    expect((await sidebarOf(demo)).map((space) => space.id)).toContain(unplaced);
  });

  it("is refused without a session", async () => {
    const anonymous = await fetch(service.api, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({
        query: UPDATE_POSITION,
        variables: { project: ids.web, position: 1 },
      }),
    }).then((response) => response.json() as Promise<{ errors?: unknown[] }>);
    expect(anonymous.errors?.length).toBeGreaterThan(0);
    expect(await storedPosition(ids.web, ids.demo)).not.toBe(1);
  });
});

describe("space position events", () => {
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

  it("reach the writer's other sessions with the new position, and no other member", async () => {
    const demoElsewhere = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
    const subs = {
      demo: subscribe(sockets.open(demoElsewhere), SUB_PROJECT),
      alex: subscribe(sockets.open(alex), SUB_PROJECT),
    };
    let round = 0;
    await whenListening([subs.demo, subs.alex], () =>
      demo.gql(EDI_PROJECT, { id: ids.web, name: `Website Relaunch ${++round}` }),
    );

    await demo.gql(UPDATE_POSITION, { project: ids.web, position: 3.25 });
    // A change every member hears marks where alex's events would have come.
    await demo.gql(EDI_PROJECT, { id: ids.web, name: "Website Relaunch" });

    expect(await next(subs.demo)).toMatchObject({ id: ids.web, position: 3.25 });
    expect(await next(subs.alex)).toMatchObject({ id: ids.web, name: "Website Relaunch" });
  });

  it("bring every position a spread changed to the writer's other tabs", async () => {
    const demoElsewhere = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
    const tab = subscribe(sockets.open(demoElsewhere), SUB_PROJECT);
    let round = 0;
    await whenListening([tab], () =>
      demo.gql(EDI_PROJECT, { id: ids.web, name: `Website Relaunch ${++round}` }),
    );
    // The other tab's cached sidebar, kept up to date from the events alone.
    const cached = new Map(
      (await sidebarOf(demoElsewhere)).map((space) => [space.id, space.position]),
    );

    const before = await sidebarOf(demo);
    const moved = before[before.length - 1];
    // A midpoint that has nearly met its lower neighbour.
    const position = before[0].position! + 1e-7;
    await demo.gql(UPDATE_POSITION, { project: moved.id, position });
    // The events were sent before the answer: take them until the tab falls silent.
    for (;;) {
      const result = await tab.next(500).catch(() => null);
      if (!result) break;
      const space = result.data?.subProject as Space;
      cached.set(space.id, space.position);
    }

    const after = await sidebarOf(demo);
    const order = [before[0], moved, ...before.slice(1, -1)].map((space) => space.id);
    expect(after.map((space) => space.id)).toEqual(order);
    expect(after.map((space) => space.position)).toEqual(
      order.map((_, index) => (index + 1) * 1024),
    );
    expect(new Map(after.map((space) => [space.id, space.position]))).toEqual(cached);
    tab.dispose();
  });
});

describe("getTags", () => {
  it("answers a space's tags and lists, and every space's of the caller without project", async () => {
    const answer = await demo.gql<{ getTags: { name: string; project: { id: string } }[] }>(
      GET_TAGS,
      { project: ids.web },
    );
    expect(answer.errors).toBeUndefined();
    const tags = answer.data!.getTags;
    expect(tags.length).toBeGreaterThan(0);
    expect(tags.every((tag) => tag.project.id === ids.web)).toBe(true);

    const all = await demo.gql<{ getTags: { project: { id: string } }[] }>(GET_TAGS, {});
    const spaces = new Set(all.data!.getTags.map((tag) => tag.project.id));
    expect(spaces.has(ids.web)).toBe(true);
    expect(spaces.has(ids.ops)).toBe(false);
  });

  it.each([
    ["a space the caller is not a member of", () => sam, () => ids.marketing],
    ["another team's space", () => robin, () => ids.web],
  ])("refuses %s", async (_case, caller, space) => {
    const answer = await caller().gql(GET_TAGS, { project: space() });
    expect(firstError(answer)).toBe("Project not found");
  });
});
