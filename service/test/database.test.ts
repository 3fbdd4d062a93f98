import Database from "better-sqlite3";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { migrate, type Migration } from "../src/db/migrate.js";
import { MIGRATIONS } from "../src/db/migrations/index.js";
import { openDatabase } from "../src/db/open.js";
import { isEmpty, seedDemoWorkspace } from "../src/seed/demo-workspace.js";
import { hashPassword, verifyPassword } from "../src/auth/passwords.js";

const dir = mkdtempSync(join(tmpdir(), "tessaloom-db-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

describe("migrations", () => {
  it("apply once, are recorded, and a second open applies nothing", () => {
    const path = join(dir, "twice.db");
    openDatabase(path).close();
    const db = new Database(path);
    expect(migrate(db, MIGRATIONS)).toEqual([]);
    const versions = db.prepare("SELECT version FROM schema_migrations").pluck().all();
    expect(versions).toEqual(MIGRATIONS.map((m) => m.version));
    db.close();
  });

  it("roll back a failing migration entirely and leave it unrecorded", () => {
    const db = new Database(":memory:");
    const broken: Migration[] = [
      { version: 1, name: "ok", sql: "CREATE TABLE a (x)" },
      { version: 2, name: "broken", sql: "CREATE TABLE b (x); INSERT INTO nowhere VALUES (1)" },
    ];
    expect(() => migrate(db, broken)).toThrow();
    const tables = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table'").pluck().all();
    expect(tables).toContain("a");
    expect(tables).not.toContain("b");
    expect(db.prepare("SELECT version FROM schema_migrations").pluck().all()).toEqual([1]);
  });

  it("refuse migrations listed out of order", () => {
    const db = new Database(":memory:");
    const swapped = [
      { version: 2, name: "b", sql: "" },
      { version: 1, name: "a", sql: "" },
    ];
    expect(() => migrate(db, swapped)).toThrow("Migration 1 is out of order");
  });

  it("open file databases in WAL mode with foreign keys enforced", () => {
    const db = openDatabase(join(dir, "pragmas.db"));
    expect(db.pragma("journal_mode", { simple: true })).toBe("wal");
    expect(db.pragma("foreign_keys", { simple: true })).toBe(1);
    expect(() =>
      db
        .prepare(
          "INSERT INTO settings (id, user_id, name, active, created_at, updated_at) VALUES ('s', 'nobody', 'x', 1, '', '')",
        )
        .run(),
    ).toThrow(/FOREIGN KEY/);
    db.close();
  });

  it("refuse a message that belongs to no chat or to two", () => {
    const db = openDatabase(":memory:");
    const insert = (project: string | null, privat: string | null) =>
      db
        .prepare(
          "INSERT INTO messages (id, project_id, privat_id, created_at, updated_at) VALUES (?, ?, ?, '', '')",
        )
        .run(Math.random().toString(), project, privat);
    db.pragma("foreign_keys = OFF");
    expect(() => insert(null, null)).toThrow(/CHECK/);
    expect(() => insert("p", "c")).toThrow(/CHECK/);
    db.close();
  });
});

describe("the demo seed", () => {
  it("fills an empty database once with two teams, four people and their records", async () => {
    const db = openDatabase(":memory:");
    expect(isEmpty(db)).toBe(true);
    await seedDemoWorkspace(db, "pw");
    expect(isEmpty(db)).toBe(false);
    const count = (table: string) => db.prepare(`SELECT COUNT(*) FROM ${table}`).pluck().get();
    expect(count("teams")).toBe(2);
    expect(count("users")).toBe(4);
    // One personal space per person and team (Sam is in both teams), plus three shared.
    expect(db.prepare("SELECT COUNT(*) FROM projects WHERE is_personal = 1").pluck().get()).toBe(5);
    expect(db.prepare("SELECT COUNT(*) FROM projects WHERE is_personal = 0").pluck().get()).toBe(3);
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
      expect(count(table), table).toBeGreaterThan(0);
    }
    expect(db.prepare("SELECT COUNT(*) FROM tags WHERE is_sprint = 1").pluck().get()).toBe(1);
    const codes = db.prepare("SELECT id_code FROM tasks WHERE id_code IS NULL").all();
    expect(codes).toEqual([]);
    const ids = db
      .prepare("SELECT id FROM users UNION ALL SELECT id FROM tasks")
      .pluck()
      .all() as string[];
    for (const id of ids) expect(id).toMatch(/^[0-9a-f]{24}$/);
    db.close();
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
