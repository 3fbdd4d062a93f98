import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Kysely, PostgresDialect, SqliteDialect } from "kysely";
import SQLite from "better-sqlite3";
import { postgresPool, type Db } from "../../src/db/database.js";
import type { Tables } from "../../src/db/tables.js";
import { DEFAULT_LIFETIMES, type SessionLifetimes } from "../../src/auth/sessions.js";
import { DEFAULT_AI_RATE_LIMIT, type AiRateLimit } from "../../src/config.js";
import { startServer, type RunningServer } from "../../src/server.js";
import { signedIn, type TestClient } from "./client.js";
import { freshPostgresDatabase, onPostgres } from "./databases.js";

export const DEMO_PASSWORD = "test-demo-password";
export const EMAILS = {
  demo: "demo@tessaloom.local",
  alex: "alex@tessaloom.local",
  sam: "sam@tessaloom.local",
  robin: "robin@northwind.local",
} as const;

/** Seeded accounts signed in with the demo password, one session each. */
export async function signInAll<K extends keyof typeof EMAILS>(
  api: string,
  who: readonly K[],
): Promise<Record<K, TestClient>> {
  const sessions = await Promise.all(who.map((key) => signedIn(api, EMAILS[key], DEMO_PASSWORD)));
  return Object.fromEntries(who.map((key, i) => [key, sessions[i]])) as Record<K, TestClient>;
}

export interface TestService extends RunningServer {
  /** The API base: the origin followed by "/". */
  api: string;
  /**
   * A connection of the test's own to the service's database, for look-ups and
   * set-ups the API does not offer (SQLite: file databases only).
   */
  inspect(): Db;
}

function connect(target: { url: string | null; path: string }): Db {
  if (target.url) {
    return new Kysely<Tables>({
      dialect: new PostgresDialect({ pool: postgresPool(target.url, 2) }),
    });
  }
  const database = new SQLite(target.path);
  database.pragma("busy_timeout = 5000");
  database.pragma("foreign_keys = ON");
  return new Kysely<Tables>({ dialect: new SqliteDialect({ database }) });
}

/**
 * Starts the service in-process on a free port with a fresh seeded database.
 * `file: true` keeps the database in a temporary file so that tests can look
 * up seeded ids beside the running service.
 */
export async function startTestService(
  options: {
    file?: boolean;
    testMode?: boolean;
    clientDist?: string;
    lifetimes?: SessionLifetimes;
    aiRateLimit?: AiRateLimit;
    seed?: boolean;
  } = {},
): Promise<TestService> {
  const postgres = onPostgres ? await freshPostgresDatabase() : null;
  // Holds the service's stored files, and its SQLite file when asked for one.
  const dir = mkdtempSync(join(tmpdir(), "tessaloom-service-"));
  const dbPath = options.file && !postgres ? join(dir, "test.db") : ":memory:";
  const server = await startServer({
    port: 0,
    host: "127.0.0.1",
    dbPath,
    databaseUrl: postgres?.url ?? null,
    storageDir: join(dir, "storage"),
    clientDist: options.clientDist ?? join(tmpdir(), "tessaloom-no-client"),
    seedDemo: options.seed ?? true,
    testMode: options.testMode ?? true,
    demoPassword: DEMO_PASSWORD,
    tls: null,
    lifetimes: options.lifetimes ?? DEFAULT_LIFETIMES,
    aiRateLimit: options.aiRateLimit ?? DEFAULT_AI_RATE_LIMIT,
  });
  let inspector: Db | null = null;
  return {
    url: server.url,
    api: `${server.url}/`,
    inspect() {
      if (dbPath === ":memory:" && !postgres) throw new Error("inspect() needs { file: true }");
      inspector ??= connect({ url: postgres?.url ?? null, path: dbPath });
      return inspector;
    },
    async close() {
      await inspector?.destroy();
      await server.close();
      await postgres?.drop();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}
