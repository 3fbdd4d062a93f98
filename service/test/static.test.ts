import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { resolveInside } from "../src/http/safe-path.js";
import { startTestService, type TestService } from "./helpers/service.js";

const INDEX = "<!doctype html><title>Tessaloom</title>";
const SECRET = "outside-the-client-dist";

let root: string;
let dist: string;
let service: TestService;

/** A GET with the path sent exactly as written (fetch would normalise it). */
function rawGet(path: string, method = "GET") {
  const { hostname, port } = new URL(service.url);
  return new Promise<{ status: number; type?: string; body: string; cache?: string }>(
    (resolve, reject) => {
      const req = request({ hostname, port, path, method }, (res) => {
        let body = "";
        res.setEncoding("utf8");
        res.on("data", (chunk: string) => (body += chunk));
        res.on("end", () =>
          resolve({
            status: res.statusCode ?? 0,
            type: res.headers["content-type"],
            cache: res.headers["cache-control"],
            body,
          }),
        );
      });
      req.on("error", reject);
      req.end();
    },
  );
}

beforeAll(async () => {
  root = mkdtempSync(join(tmpdir(), "tessaloom-static-"));
  dist = join(root, "dist");
  mkdirSync(join(dist, "assets"), { recursive: true });
  writeFileSync(join(dist, "index.html"), INDEX);
  writeFileSync(join(dist, "assets", "index-abc123.js"), "console.log(1)");
  writeFileSync(join(dist, "assets", "index-abc123.css"), "body{}");
  writeFileSync(join(dist, "favicon.svg"), "<svg/>");
  writeFileSync(join(dist, "manifest.webmanifest"), "{}");
  writeFileSync(join(root, "secret.txt"), SECRET);
  symlinkSync(join(root, "secret.txt"), join(dist, "link-out.txt"));
  service = await startTestService({ clientDist: dist, seed: false });
});
afterAll(async () => {
  await service.close();
  rmSync(root, { recursive: true, force: true });
});

describe("serving the web client", () => {
  it.each([
    ["/", "text/html; charset=utf-8"],
    ["/index.html", "text/html; charset=utf-8"],
    ["/assets/index-abc123.js", "text/javascript; charset=utf-8"],
    ["/assets/index-abc123.css", "text/css; charset=utf-8"],
    ["/favicon.svg", "image/svg+xml"],
    ["/manifest.webmanifest", "application/manifest+json; charset=utf-8"],
  ])("serves %s as %s", async (path, type) => {
    const answer = await rawGet(path);
    expect(answer.status).toBe(200);
    expect(answer.type).toBe(type);
  });

  it("marks hashed assets immutable and the page revalidated", async () => {
    expect((await rawGet("/assets/index-abc123.js")).cache).toContain("immutable");
    expect((await rawGet("/signin")).cache).toBe("no-cache");
  });

  it.each([
    "/signin",
    "/signup/invite/0123456789abcdef01234567",
    "/0123456789abcdef01234567/tasks",
  ])("answers the client route %s with index.html", async (path) => {
    const answer = await rawGet(path);
    expect(answer).toMatchObject({ status: 200, body: INDEX });
  });

  it("answers a missing hashed asset with 404, not the page", async () => {
    expect((await rawGet("/assets/index-gone.js")).status).toBe(404);
  });

  it("answers HEAD without a body", async () => {
    expect(await rawGet("/favicon.svg", "HEAD")).toMatchObject({ status: 200, body: "" });
  });
});

describe("paths that try to leave the client directory", () => {
  it.each([
    "/../secret.txt",
    "/..%2fsecret.txt",
    "/..%2f..%2fetc/passwd",
    "/%2e%2e/secret.txt",
    "/assets/..%2f..%2fsecret.txt",
    "/..%5csecret.txt",
    "/index.html%00.js",
    "/%E0%A4%A",
    "/link-out.txt",
  ])("never serve anything outside: %s", async (path) => {
    const answer = await rawGet(path);
    expect(answer.body).not.toContain(SECRET);
    expect(answer.body).not.toContain("root:");
    expect([200, 400, 404]).toContain(answer.status);
    if (answer.status === 200) expect(answer.body).toBe(INDEX);
  });

  it.each([
    ["/index.html", "/srv/dist/index.html"],
    ["/", "/srv/dist"],
    ["/a/../b.js", "/srv/dist/b.js"],
    ["/..%2f..%2fetc/passwd", null],
    ["/%2e%2e", null],
    ["/a%5c..%5c..%5cx", null],
    ["/x%00y", null],
    ["/%zz", null],
    ["/..foo", "/srv/dist/..foo"],
  ])("maps %s to %s", (path, expected) => {
    expect(resolveInside("/srv/dist", path)).toBe(expected);
  });
});

describe("the API paths", () => {
  it("leave unknown /api/ paths as a 404 instead of the page", async () => {
    expect((await rawGet("/api/nothing-here")).status).toBe(404);
  });
});
