import { describe, expect, it } from "vitest";
import { DEFAULT_CLIENT_DIST, DEFAULT_DB_PATH, readConfig } from "../src/config.js";

describe("reading the environment", () => {
  it("defaults to port 3000 on 127.0.0.1, the service's data file and the repository's dist", () => {
    expect(readConfig({})).toEqual({
      port: 3000,
      host: "127.0.0.1",
      dbPath: DEFAULT_DB_PATH,
      clientDist: DEFAULT_CLIENT_DIST,
      seedDemo: false,
      testMode: false,
      demoPassword: "tessaloom-demo",
      tls: null,
      lifetimes: { accessMs: 24 * 60 * 60 * 1000, refreshMs: 30 * 24 * 60 * 60 * 1000 },
      aiRateLimit: { burst: 10, perMinute: 20 },
    });
    expect(DEFAULT_DB_PATH).toMatch(/service\/data\/tessaloom\.db$/);
    expect(DEFAULT_CLIENT_DIST).not.toMatch(/service\/dist$/);
    expect(DEFAULT_CLIENT_DIST).toMatch(/\/dist$/);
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
