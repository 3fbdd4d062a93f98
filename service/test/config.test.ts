import { describe, expect, it } from "vitest";
import {
  DEFAULT_CLIENT_DIST,
  DEFAULT_DB_PATH,
  DEFAULT_STORAGE_DIR,
  readConfig,
} from "../src/config.js";

describe("reading the environment", () => {
  it("defaults to port 3000 on 127.0.0.1, the service's data file and the repository's dist", () => {
    expect(readConfig({})).toEqual({
      port: 3000,
      host: "127.0.0.1",
      dbPath: DEFAULT_DB_PATH,
      databaseUrl: null,
      storageDir: DEFAULT_DB_PATH.replace(/tessaloom\.db$/, "storage"),
      clientDist: DEFAULT_CLIENT_DIST,
      seedDemo: false,
      testMode: false,
      demoPassword: "tessaloom-demo",
      tls: null,
      lifetimes: { accessMs: 24 * 60 * 60 * 1000, refreshMs: 30 * 24 * 60 * 60 * 1000 },
      aiRateLimit: { burst: 10, perMinute: 20 },
      accountEntry: { publicUrl: null, clientOrigins: [], devOutbox: false, devSignIn: false },
    });
    expect(DEFAULT_DB_PATH).toMatch(/service\/data\/tessaloom\.db$/);
    expect(DEFAULT_CLIENT_DIST).not.toMatch(/service\/dist$/);
    expect(DEFAULT_CLIENT_DIST).toMatch(/\/dist$/);
  });

  it("keeps data in PostgreSQL only for a postgres URL, and files in the storage directory given", () => {
    expect(
      readConfig({ DATABASE_URL: "postgres://db.internal/tl", STORAGE_DIR: "/mnt/shared" }),
    ).toMatchObject({ databaseUrl: "postgres://db.internal/tl", storageDir: "/mnt/shared" });
    expect(readConfig({ DATABASE_URL: "postgresql://db.internal/tl" }).storageDir).toBe(
      DEFAULT_STORAGE_DIR,
    );
    expect(readConfig({ DB_PATH: "/srv/tl/main.db" }).storageDir).toBe("/srv/tl/storage");
    expect(() => readConfig({ DATABASE_URL: "mysql://db.internal/tl" })).toThrow(
      "DATABASE_URL must be a postgres:// or postgresql:// URL",
    );
  });

  it("turns the switches on only for 1 or true", () => {
    expect(readConfig({ SEED_DEMO: "1", TEST_MODE: "true" })).toMatchObject({
      seedDemo: true,
      testMode: true,
    });
    expect(readConfig({ SEED_DEMO: "0", TEST_MODE: "yes" })).toMatchObject({
      seedDemo: false,
      testMode: false,
    });
  });

  it.each(["-1", "65536", "80abc", "3.5"])("refuses PORT=%s", (port) => {
    expect(() => readConfig({ PORT: port })).toThrow("PORT must be a number");
  });

  it("refuses half a TLS setting and missing certificate files", () => {
    expect(() => readConfig({ TLS_CERT: "/tmp/cert.pem" })).toThrow("set together");
    expect(() => readConfig({ TLS_CERT: "/nonexistent/c", TLS_KEY: "/nonexistent/k" })).toThrow(
      "TLS file not found",
    );
  });
});

describe("session and AI settings", () => {
  it("reads the access and refresh lifetimes and the AI rate limit in their units", () => {
    expect(
      readConfig({
        ACCESS_TOKEN_TTL_SECONDS: "900",
        REFRESH_TTL_SECONDS: "3600",
        AI_RATE_BURST: "3",
        AI_RATE_PER_MINUTE: "6",
      }),
    ).toMatchObject({
      lifetimes: { accessMs: 900_000, refreshMs: 3_600_000 },
      aiRateLimit: { burst: 3, perMinute: 6 },
    });
  });

  it.each([
    [{ ACCESS_TOKEN_TTL_SECONDS: "0" }, "ACCESS_TOKEN_TTL_SECONDS must be a whole number"],
    [{ ACCESS_TOKEN_TTL_SECONDS: "1h" }, "ACCESS_TOKEN_TTL_SECONDS must be a whole number"],
    [{ REFRESH_TTL_SECONDS: "-5" }, "REFRESH_TTL_SECONDS must be a whole number"],
    [{ AI_RATE_BURST: "2.5" }, "AI_RATE_BURST must be a whole number"],
    [{ AI_RATE_PER_MINUTE: "0" }, "AI_RATE_PER_MINUTE must be a whole number"],
    [
      { ACCESS_TOKEN_TTL_SECONDS: "7200", REFRESH_TTL_SECONDS: "3600" },
      "REFRESH_TTL_SECONDS must not be shorter than ACCESS_TOKEN_TTL_SECONDS",
    ],
  ])("refuses %o", (env, message) => {
    expect(() => readConfig(env)).toThrow(message);
  });
});
