import { mkdtempSync, rmSync } from "node:fs";
import { randomBytes } from "node:crypto";
import { tmpdir } from "node:os";
import { join } from "node:path";
import pg from "pg";
import type { DatabaseTarget } from "../../src/db/database.js";

/**
 * With TEST_DATABASE_URL (a PostgreSQL server the tests may create databases
 * on), every test database is a PostgreSQL database of its own; else SQLite.
 */
const POSTGRES_ADMIN_URL = process.env.TEST_DATABASE_URL || null;

/** Whether the tests run on PostgreSQL. */
export const onPostgres = POSTGRES_ADMIN_URL !== null;

async function withAdmin<T>(work: (admin: pg.Client) => Promise<T>): Promise<T> {
  const admin = new pg.Client({ connectionString: POSTGRES_ADMIN_URL! });
  await admin.connect();
  try {
    return await work(admin);
  } finally {
    await admin.end();
  }
}

/** A fresh, empty PostgreSQL database; returns its URL and how to drop it. */
export async function freshPostgresDatabase(): Promise<{ url: string; drop(): Promise<void> }> {
  // Made of hex digits only, so safe to name in SQL.
  const name = `tessaloom_test_${randomBytes(6).toString("hex")}`;
  await withAdmin((admin) => admin.query(`CREATE DATABASE ${name}`));
  const url = new URL(POSTGRES_ADMIN_URL!);
  url.pathname = `/${name}`;
  return {
    url: url.toString(),
    drop: async () => {
      await withAdmin((admin) => admin.query(`DROP DATABASE IF EXISTS ${name} WITH (FORCE)`));
    },
  };
}

/** A fresh, empty database of the dialect under test: a PostgreSQL database or a SQLite file. */
export async function freshDatabase(): Promise<{ target: DatabaseTarget; drop(): Promise<void> }> {
  if (onPostgres) {
    const { url, drop } = await freshPostgresDatabase();
    return { target: { url, path: "" }, drop };
  }
  const dir = mkdtempSync(join(tmpdir(), "tessaloom-db-"));
  return {
    target: { path: join(dir, "test.db") },
    drop: async () => rmSync(dir, { recursive: true, force: true }),
  };
}
