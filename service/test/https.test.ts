import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { request } from "node:https";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { readConfig } from "../src/config.js";
import { startServer, type RunningServer } from "../src/server.js";
import { DEMO_PASSWORD, EMAILS } from "./helpers/service.js";

let dir: string;
let server: RunningServer;

beforeAll(async () => {
  dir = mkdtempSync(join(tmpdir(), "tessaloom-tls-"));
  // A throwaway self-signed certificate for 127.0.0.1.
  execFileSync(
    "openssl",
    [
      "req",
      "-x509",
      "-newkey",
      "rsa:2048",
      "-nodes",
      "-days",
      "1",
      "-subj",
      "/CN=127.0.0.1",
      "-addext",
      "subjectAltName=IP:127.0.0.1",
      "-keyout",
      join(dir, "key.pem"),
      "-out",
      join(dir, "cert.pem"),
    ],
    { stdio: "ignore" },
  );
  const config = readConfig({
    PORT: "0",
    DB_PATH: ":memory:",
    SEED_DEMO: "1",
    DEMO_PASSWORD,
    TLS_CERT: join(dir, "cert.pem"),
    TLS_KEY: join(dir, "key.pem"),
  });
  server = await startServer(config);
});
afterAll(async () => {
  await server?.close();
  rmSync(dir, { recursive: true, force: true });
});

describe("serving over https", () => {
  it("answers on an https origin and marks every session cookie Secure", async () => {
    expect(server.url).toMatch(/^https:\/\/127\.0\.0\.1:\d+$/);
    const body = JSON.stringify({
      query: "mutation($e: String!, $p: String) { login(email: $e, password: $p) { token } }",
      variables: { e: EMAILS.demo, p: DEMO_PASSWORD },
    });
    const cookies = await new Promise<string[]>((resolve, reject) => {
      const req = request(
        `${server.url}/`,
        {
          method: "POST",
          ca: readFileSync(join(dir, "cert.pem")),
          headers: { "Content-Type": "application/json" },
        },
        (res) => {
          res.resume();
          res.on("end", () => resolve(res.headers["set-cookie"] ?? []));
        },
      );
      req.on("error", reject);
      req.end(body);
    });
    expect(cookies).toHaveLength(3);
    for (const line of cookies) expect(line).toMatch(/; Secure/);
  });
});
