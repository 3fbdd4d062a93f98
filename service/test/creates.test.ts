import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { idForCreate, isClientChosenId, newId } from "../src/domain/ids.js";
import { TestClient, firstError, signedIn } from "./helpers/client.js";
import { rows, sql, value } from "./helpers/db.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

const SET_TAG = `mutation SetTag($id: ID, $name: String!, $project: ID!, $isSprint: Boolean, $color: String) {
  setTag(id: $id, name: $name, project: $project, isSprint: $isSprint, color: $color) {
    id name color isSprint project { id } tasks { id }
  }
}`;

describe("ids", () => {
  it("issues 24 lower-case hex digits, different every time", () => {
    const ids = new Set(Array.from({ length: 200 }, newId));
    expect(ids.size).toBe(200);
    for (const id of ids) expect(id).toMatch(/^[0-9a-f]{24}$/);
  });

  it.each([
    ["a generateCuid id", "cm4x7k2p10000abcdefghijkl", true],
    ["a service id", "0123456789abcdef01234567", true],
    ["upper-case hex", "0123456789ABCDEF01234567", false],
    ["a cuid one character short", "cm4x7k2p10000abcdefghijk", false],
    ["a cuid with a dash", "cm4x7k2p1-000abcdefghijkl", false],
    ["an optimistic temporary id", "temp-tag-1734260000000", false],
    ["SQL text", "x' OR '1'='1", false],
  ])("accepts %s as a client id: %s", (_what, id, ok) => {
    expect(isClientChosenId(id)).toBe(ok);
    if (ok) expect(idForCreate(id)).toBe(id);
    else expect(() => idForCreate(id)).toThrow("Invalid id");
  });
});

describe("creating a tag", () => {
  let service: TestService;
  let client: TestClient;
  let web: string;

  beforeAll(async () => {
    service = await startTestService({ file: true });
    client = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
    web = (await value(
      service.inspect(),
      sql`SELECT id FROM projects WHERE name = 'Website Relaunch'`,
    )) as string;
  });
  afterAll(() => service.close());

  it("gives the tag a service id when the client chose none", async () => {
    const answer = await client.gql(SET_TAG, { name: " Research ", project: web });
    expect(answer.errors).toBeUndefined();
    expect(answer.data?.setTag).toEqual({
      id: expect.stringMatching(/^[0-9a-f]{24}$/),
      name: "Research",
      color: null,
      isSprint: false,
      project: { id: web },
      tasks: [],
    });
  });

  it("refuses a second create with an id that already exists and keeps the first record", async () => {
    const id = "cm4x7k2p10000duplicate000";
    const first = await client.gql(SET_TAG, {
      id,
      name: "Sprint 2",
      project: web,
      isSprint: true,
      color: "#0EA5E9",
    });
    expect(first.data?.setTag).toMatchObject({ id, name: "Sprint 2", isSprint: true });

    const second = await client.gql(SET_TAG, { id, name: "Overwritten", project: web });
    expect(firstError(second)).toBe("A record with this id already exists");
    expect(second.data).toEqual({ setTag: null });

    const [stored] = await rows(
      service.inspect(),
      sql<{ name: string; isSprint: number | string }>`SELECT name, is_sprint AS "isSprint"
        FROM tags WHERE id = ${id}`,
    );
    // PostgreSQL may hand a BIGINT back as text.
    expect({ ...stored, isSprint: Number(stored?.isSprint) }).toEqual({
      name: "Sprint 2",
      isSprint: 1,
    });
  });

  it("refuses an id reused from a record of another team too, without touching it", async () => {
    const db = service.inspect();
    const [foreign] = await rows(
      db,
      sql<{ id: string; name: string }>`SELECT id, name FROM tags WHERE name = 'Facilities'`,
    );
    const answer = await client.gql(SET_TAG, { id: foreign.id, name: "Mine now", project: web });
    expect(firstError(answer)).toBe("A record with this id already exists");
    expect(
      (await rows(db, sql`SELECT name, project_id FROM tags WHERE id = ${foreign.id}`))[0],
    ).toMatchObject({ name: "Facilities" });
  });

  it.each([
    ["an empty name", { name: "  " }, "Tag name cannot be empty"],
    ["a colour that is not hex", { name: "Red", color: "red; drop" }, "Invalid colour"],
    ["an id of the wrong shape", { name: "Odd", id: "temp-tag-1" }, "Invalid id"],
  ])("refuses %s", async (_what, args, text) => {
    const answer = await client.gql(SET_TAG, { project: web, ...args });
    expect(firstError(answer)).toBe(text);
  });
});
