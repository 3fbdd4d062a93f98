import { GraphQLError } from "graphql";
import { sql } from "kysely";
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, describe, expect, it } from "vitest";
import { hashPassword, verifyPassword } from "../src/auth/passwords.js";
import { openDatabase, type Db, type OpenedDatabase } from "../src/db/database.js";
import { migrate, schemaChange } from "../src/db/migrate.js";
import { SCHEMA_CHANGES } from "../src/db/migrations/index.js";
import { formatErrors } from "../src/schema/documents.js";
import { isEmpty, seedDemoWorkspace } from "../src/seed/demo-workspace.js";
import { count, rows, value } from "./helpers/db.js";
import { freshDatabase, onPostgres } from "./helpers/databases.js";

const dir = mkdtempSync(join(tmpdir(), "tessaloom-db-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

// Databases opened by a test, closed and dropped after it.
const cleanUps: (() => Promise<void>)[] = [];
afterEach(async () => {
  for (const cleanUp of cleanUps.splice(0).reverse()) await cleanUp();
});

async function fresh(): Promise<OpenedDatabase> {
  const { target, drop } = await freshDatabase();
  cleanUps.push(drop);
  const opened = await openDatabase(target);
  cleanUps.push(() => opened.close());
  return opened;
}

const names = (db: Db) =>
  rows<{ name: string }>(db, sql`SELECT name FROM kysely_migration ORDER BY name`).then((r) =>
    r.map((row) => row.name),
  );

describe("migrations", () => {
  it("apply once, are recorded, and a second run applies nothing", async () => {
    const { db } = await fresh();
    expect(await names(db)).toEqual(SCHEMA_CHANGES.map((change) => change.name));
    expect(await migrate(db, SCHEMA_CHANGES)).toEqual([]);
  });

  it("roll back a run with a failing change entirely and leave it unrecorded", async () => {
    const { db } = await fresh();
    const broken = [
      schemaChange("9001-ok", () => "CREATE TABLE a (x TEXT);"),
      schemaChange(
        "9002-broken",
        () => "CREATE TABLE b (x TEXT);\nINSERT INTO nowhere VALUES (1);",
      ),
    ];
    await expect(migrate(db, [...SCHEMA_CHANGES, ...broken])).rejects.toThrow();
    for (const table of ["a", "b"]) {
      await expect(sql`SELECT COUNT(*) FROM ${sql.table(table)}`.execute(db)).rejects.toThrow();
    }
    expect(await names(db)).toEqual(SCHEMA_CHANGES.map((change) => change.name));
  });

  it("refuse changes listed out of order", async () => {
    const { db } = await fresh();
    const swapped = [schemaChange("b", () => ""), schemaChange("a", () => "")];
    await expect(migrate(db, swapped)).rejects.toThrow("Schema change a is out of order");
  });

  it("enforce foreign keys", async () => {
    const { db } = await fresh();
    await expect(
      sql`INSERT INTO settings (id, user_id, name, active, created_at, updated_at)
        VALUES ('s', 'nobody', 'x', 1, '', '')`.execute(db),
    ).rejects.toThrow(/FOREIGN KEY|foreign key/);
  });

  it("refuse a message that belongs to no chat or to two", async () => {
    const { db } = await fresh();
    const team = sql`INSERT INTO teams (id, name, created_at, updated_at) VALUES ('t', 'T', '', '')`;
    await team.execute(db);
    await sql`INSERT INTO projects (id, team_id, name, created_at, updated_at)
      VALUES ('p', 't', 'P', '', '')`.execute(db);
    await sql`INSERT INTO privats (id, team_id, created_at, updated_at)
      VALUES ('c', 't', '', '')`.execute(db);
    const insert = (project: string | null, privat: string | null) =>
      sql`INSERT INTO messages (id, project_id, privat_id, created_at, updated_at)
        VALUES (${Math.random().toString()}, ${project}, ${privat}, '', '')`.execute(db);
    await expect(insert(null, null)).rejects.toThrow(/CHECK|check constraint/);
    await expect(insert("p", "c")).rejects.toThrow(/CHECK|check constraint/);
    await expect(insert("p", null)).resolves.toBeDefined();
  });

  it.skipIf(onPostgres)("open SQLite files in WAL mode", async () => {
    const { db } = await fresh();
    expect(await value(db, sql`PRAGMA journal_mode`)).toBe("wal");
  });

  it.skipIf(onPostgres)(
    "open a database made by the earlier service, keeping its data",
    async () => {
      const path = join(dir, "earlier.db");
      copyFileSync(join(import.meta.dirname, "fixtures", "tessaloom-v6.db"), path);
      const opened = await openDatabase({ path });
      cleanUps.push(() => opened.close());
      const { db } = opened;
      expect(await names(db)).toEqual(SCHEMA_CHANGES.map((change) => change.name));
      expect(await count(db, sql`SELECT COUNT(*) FROM users`)).toBe(4);
      expect(await count(db, sql`SELECT COUNT(*) FROM ai_rate_buckets`)).toBe(0);
      expect(await isEmpty(db)).toBe(false);
      // The earlier record of versions stays as it was.
      expect(await count(db, sql`SELECT COUNT(*) FROM schema_migrations`)).toBe(6);
    },
  );
});

describe("constraint violations", () => {
  // What a client is told when a driver error escapes a resolver.
  const told = (error: unknown) =>
    formatErrors([new GraphQLError("x", { path: ["f"], originalError: error as Error })])[0];

  it("read the same to a client on either dialect", async () => {
    const { db } = await fresh();
    await sql`INSERT INTO teams (id, name, created_at, updated_at) VALUES ('t', 'T', '', '')`.execute(
      db,
    );
    const idClash = await sql`INSERT INTO teams (id, name, created_at, updated_at)
      VALUES ('t', 'U', '', '')`
      .execute(db)
      .catch((error: unknown) => error);
    const missing = await sql`INSERT INTO projects (id, team_id, name, created_at, updated_at)
      VALUES ('p', 'no-team', 'P', '', '')`
      .execute(db)
      .catch((error: unknown) => error);
    expect(told(idClash)).toMatchObject({
      message: "A record with this id already exists",
      extensions: { code: "CONFLICT" },
    });
    expect(told(missing)).toMatchObject({
      message: "A record this refers to does not exist",
      extensions: { code: "NOT_FOUND" },
    });
  });
});

describe("the demo seed", () => {
  it("fills an empty database once with two teams, four people and their records", async () => {
    const { db } = await fresh();
    expect(await isEmpty(db)).toBe(true);
    await seedDemoWorkspace(db, "pw");
    expect(await isEmpty(db)).toBe(false);
    const rowsOf = (table: string) => count(db, sql`SELECT COUNT(*) FROM ${sql.table(table)}`);
    expect(await rowsOf("teams")).toBe(2);
    expect(await rowsOf("users")).toBe(4);
    // One personal space per person and team (Sam is in both teams), plus three shared.
    expect(await count(db, sql`SELECT COUNT(*) FROM projects WHERE is_personal = 1`)).toBe(5);
    expect(await count(db, sql`SELECT COUNT(*) FROM projects WHERE is_personal = 0`)).toBe(3);
    for (const table of [
      "task_states",
      "tasks",
      "tags",
      "messages",
      "folders",
      "files",
      "docs",
      "events",
    ]) {
      expect(await rowsOf(table), table).toBeGreaterThan(0);
    }
    expect(await count(db, sql`SELECT COUNT(*) FROM tags WHERE is_sprint = 1`)).toBe(1);
    expect(await rows(db, sql`SELECT id_code FROM tasks WHERE id_code IS NULL`)).toEqual([]);
    const ids = await rows<{ id: string }>(
      db,
      sql`SELECT id FROM users UNION ALL SELECT id FROM tasks`,
    );
    for (const { id } of ids) expect(id).toMatch(/^[0-9a-f]{24}$/);
  });
});

describe("passwords", () => {
  it("are stored as params$salt$hash with a fresh salt, and only the right one verifies", async () => {
    const [a, b] = await Promise.all([
      hashPassword("correct horse"),
      hashPassword("correct horse"),
    ]);
    expect(a).toMatch(/^16384,8,1\$[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+$/);
    expect(a).not.toBe(b);
    expect(await verifyPassword("correct horse", a)).toBe(true);
    expect(await verifyPassword("correct horse ", a)).toBe(false);
    expect(await verifyPassword("", a)).toBe(false);
  });

  it.each([
    ["an empty text", ""],
    ["a plain-text password", "correct horse"],
    ["a truncated hash", "16384,8,1$c2FsdA==$aGFzaA=="],
    ["an absurd cost", `${2 ** 30},8,1$c2FsdA==$${"A".repeat(88)}`],
  ])("never match against %s", async (_what, stored) => {
    expect(await verifyPassword("correct horse", stored)).toBe(false);
  });
});
