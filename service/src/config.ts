import { existsSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { DEFAULT_LIFETIMES, type SessionLifetimes } from "./auth/sessions.js";
import { isPostgresUrl } from "./db/database.js";

/** Everything the service needs to start, read once from the environment. */
export interface ServiceConfig {
  port: number;
  host: string;
  /** The SQLite file, or ":memory:"; used when `databaseUrl` is null. */
  dbPath: string;
  /** A postgres:// URL: the data lives in that PostgreSQL database. */
  databaseUrl: string | null;
  /** Where files given to the service are kept; every instance mounts the same one. */
  storageDir: string;
  /** Directory of the built web client; served at the origin root. */
  clientDist: string;
  /** Seed the demo workspace when the database is empty. */
  seedDemo: boolean;
  /** Enables the /__test hooks; never set in normal use. */
  testMode: boolean;
  /** Password of the demo accounts the seed creates. */
  demoPassword: string;
  /** Serve https with this certificate and key (PEM) instead of http. */
  tls: { cert: Buffer; key: Buffer } | null;
  /** How long an access token works, and how long the session can be refreshed. */
  lifetimes: SessionLifetimes;
  /** Per-session token bucket of the AI endpoints. */
  aiRateLimit: AiRateLimit;
  /** Links in mails, sign-in return addresses and the local development stand-ins. */
  accountEntry?: AccountEntryConfig;
}

export interface AccountEntryConfig {
  /** The client's public origin for links in mails; the service's own origin when null. */
  publicUrl: string | null;
  /** Further origins the client is served from (a development server), for sign-in returns. */
  clientOrigins: string[];
  /** Serve the mail outbox at /dev/outbox (also on in test mode). */
  devOutbox: boolean;
  /** Serve the stand-in Google and Apple sign-in pages (also on in test mode). */
  devSignIn: boolean;
}

export const DEFAULT_ACCOUNT_ENTRY: AccountEntryConfig = {
  publicUrl: null,
  clientOrigins: [],
  devOutbox: false,
  devSignIn: false,
};

export interface AiRateLimit {
  /** Requests a session may send at once. */
  burst: number;
  /** Requests the bucket regains per minute. */
  perMinute: number;
}

export const DEFAULT_AI_RATE_LIMIT: AiRateLimit = { burst: 10, perMinute: 20 };

export const DEFAULT_DEMO_PASSWORD = "tessaloom-demo";

// Paths resolve from this module so that the service works from any working
// directory, whether it runs from src (tsx, tests) or from dist.
const SERVICE_ROOT = fileURLToPath(new URL("..", import.meta.url));
const REPO_ROOT = fileURLToPath(new URL("../..", import.meta.url));

export const DEFAULT_DB_PATH = `${SERVICE_ROOT}data/tessaloom.db`;
export const DEFAULT_STORAGE_DIR = `${SERVICE_ROOT}data/storage`;

// Beside a SQLite file by default; a shared one must be named (STORAGE_DIR).
function storageDir(env: NodeJS.ProcessEnv, dbPath: string): string {
  if (env.STORAGE_DIR) return env.STORAGE_DIR;
  if (env.DATABASE_URL || dbPath === ":memory:") return DEFAULT_STORAGE_DIR;
  return join(dirname(dbPath), "storage");
}
export const DEFAULT_CLIENT_DIST = `${REPO_ROOT}dist`;

export class ConfigError extends Error {
  override name = "ConfigError";
}

function flag(value: string | undefined): boolean {
  return value === "1" || value?.toLowerCase() === "true";
}

function parsePort(value: string | undefined): number {
  if (value === undefined || value === "") return 3000;
  if (!/^\d+$/.test(value) || Number(value) > 65535) {
    throw new ConfigError(`PORT must be a number from 0 to 65535, got "${value}"`);
  }
  return Number(value);
}

function positiveInteger(name: string, value: string | undefined, fallback: number): number {
  if (value === undefined || value === "") return fallback;
  if (!/^\d+$/.test(value) || Number(value) < 1 || !Number.isSafeInteger(Number(value))) {
    throw new ConfigError(`${name} must be a whole number above 0, got "${value}"`);
  }
  return Number(value);
}

function readLifetimes(env: NodeJS.ProcessEnv): SessionLifetimes {
  const accessSeconds = positiveInteger(
    "ACCESS_TOKEN_TTL_SECONDS",
    env.ACCESS_TOKEN_TTL_SECONDS,
    DEFAULT_LIFETIMES.accessMs / 1000,
  );
  const refreshSeconds = positiveInteger(
    "REFRESH_TTL_SECONDS",
    env.REFRESH_TTL_SECONDS,
    DEFAULT_LIFETIMES.refreshMs / 1000,
  );
  // A refresh window shorter than the token would end sessions while their token still works.
  if (refreshSeconds < accessSeconds) {
    throw new ConfigError("REFRESH_TTL_SECONDS must not be shorter than ACCESS_TOKEN_TTL_SECONDS");
  }
  return { accessMs: accessSeconds * 1000, refreshMs: refreshSeconds * 1000 };
}

function readTls(env: NodeJS.ProcessEnv): ServiceConfig["tls"] {
  const certPath = env.TLS_CERT;
  const keyPath = env.TLS_KEY;
  if (!certPath && !keyPath) return null;
  if (!certPath || !keyPath) throw new ConfigError("TLS_CERT and TLS_KEY must be set together");
  for (const path of [certPath, keyPath]) {
    if (!existsSync(path)) throw new ConfigError(`TLS file not found: ${path}`);
  }
  return { cert: readFileSync(certPath), key: readFileSync(keyPath) };
}

function origin(name: string, value: string): string {
  let url: URL;
  try {
    url = new URL(value);
  } catch {
    throw new ConfigError(`${name} must be an http or https origin, got "${value}"`);
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") {
    throw new ConfigError(`${name} must be an http or https origin, got "${value}"`);
  }
  return url.origin;
}

function readAccountEntry(env: NodeJS.ProcessEnv): AccountEntryConfig {
  const devOutbox = flag(env.DEV_OUTBOX);
  const devSignIn = flag(env.DEV_SIGN_IN);
  // Both give away what only the mailbox owner or the provider should see.
  if ((devOutbox || devSignIn) && env.NODE_ENV === "production") {
    throw new ConfigError("DEV_OUTBOX and DEV_SIGN_IN must not be set with NODE_ENV=production");
  }
  return {
    publicUrl: env.PUBLIC_URL ? origin("PUBLIC_URL", env.PUBLIC_URL) : null,
    clientOrigins: (env.CLIENT_ORIGINS ?? "")
      .split(",")
      .map((value) => value.trim())
      .filter((value) => value !== "")
      .map((value) => origin("CLIENT_ORIGINS", value)),
    devOutbox,
    devSignIn,
  };
}

function databaseUrl(value: string | undefined): string | null {
  if (!value) return null;
  if (!isPostgresUrl(value)) {
    throw new ConfigError("DATABASE_URL must be a postgres:// or postgresql:// URL");
  }
  return value;
}

export function readConfig(env: NodeJS.ProcessEnv): ServiceConfig {
  const dbPath = env.DB_PATH || DEFAULT_DB_PATH;
  return {
    port: parsePort(env.PORT),
    host: env.HOST || "127.0.0.1",
    dbPath,
    databaseUrl: databaseUrl(env.DATABASE_URL),
    storageDir: storageDir(env, dbPath),
    clientDist: env.CLIENT_DIST || DEFAULT_CLIENT_DIST,
    seedDemo: flag(env.SEED_DEMO),
    testMode: flag(env.TEST_MODE),
    demoPassword: env.DEMO_PASSWORD || DEFAULT_DEMO_PASSWORD,
    tls: readTls(env),
    lifetimes: readLifetimes(env),
    aiRateLimit: {
      burst: positiveInteger("AI_RATE_BURST", env.AI_RATE_BURST, DEFAULT_AI_RATE_LIMIT.burst),
      perMinute: positiveInteger(
        "AI_RATE_PER_MINUTE",
        env.AI_RATE_PER_MINUTE,
        DEFAULT_AI_RATE_LIMIT.perMinute,
      ),
    },
    accountEntry: readAccountEntry(env),
  };
}
