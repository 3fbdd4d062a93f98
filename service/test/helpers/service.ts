import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import Database from "better-sqlite3";
import { DEFAULT_LIFETIMES, type SessionLifetimes } from "../../src/auth/sessions.js";
import { DEFAULT_AI_RATE_LIMIT, type AiRateLimit } from "../../src/config.js";
import { startServer, type RunningServer } from "../../src/server.js";
import { signedIn, type TestClient } from "./client.js";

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
  /** A read connection to the service's database (file databases only). */
  inspect(): Database.Database;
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
  const dir = options.file ? mkdtempSync(join(tmpdir(), "tessaloom-service-")) : null;
  const dbPath = dir ? join(dir, "test.db") : ":memory:";
  const server = await startServer({
    port: 0,
    host: "127.0.0.1",
    dbPath,
    clientDist: options.clientDist ?? join(tmpdir(), "tessaloom-no-client"),
    seedDemo: options.seed ?? true,
    testMode: options.testMode ?? true,
    demoPassword: DEMO_PASSWORD,
    tls: null,
    lifetimes: options.lifetimes ?? DEFAULT_LIFETIMES,
    aiRateLimit: options.aiRateLimit ?? DEFAULT_AI_RATE_LIMIT,
  });
  let reader: Database.Database | null = null;
  return {
    url: server.url,
    api: `${server.url}/`,
    inspect() {
      if (!dir) throw new Error("inspect() needs { file: true }");
      reader ??= new Database(dbPath, { readonly: true });
      return reader;
    },
    async close() {
      reader?.close();
      await server.close();
      if (dir) rmSync(dir, { recursive: true, force: true });
    },
  };
}
