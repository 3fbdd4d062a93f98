import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { describe, expect, it } from "vitest";

const MAIN = fileURLToPath(new URL("../src/main.ts", import.meta.url));
// tsx's loader, by absolute URL: the child runs from another directory.
const TSX = pathToFileURL(
  join(createRequire(import.meta.url).resolve("tsx/package.json"), "../dist/loader.mjs"),
).href;

describe("the service entry point", () => {
  it(
    "prints exactly one line with its address, from any working directory, and stops cleanly",
    { timeout: 60_000 },
    async () => {
      const child = spawn(process.execPath, ["--import", TSX, MAIN], {
        cwd: tmpdir(),
        env: {
          ...process.env,
          PORT: "0",
          DB_PATH: ":memory:",
          CLIENT_DIST: join(tmpdir(), "tessaloom-missing-dist"),
        },
        stdio: ["ignore", "pipe", "pipe"],
      });
      let stdout = "";
      let stderr = "";
      child.stderr.on("data", (chunk: Buffer) => (stderr += chunk.toString()));
      const url = await new Promise<string>((resolve, reject) => {
        child.stdout.on("data", (chunk: Buffer) => {
          stdout += chunk.toString();
          const match = /^Tessaloom service listening on (\S+)\n/.exec(stdout);
          if (match) resolve(match[1]);
        });
        child.once("exit", (code) => reject(new Error(`exited with ${code}: ${stderr}`)));
      });
      expect(url).toMatch(/^http:\/\/127\.0\.0\.1:\d+$/);

      const page = await fetch(`${url}/signin`);
      expect(page.status).toBe(404);
      expect(await page.text()).toBe("The web client has not been built");

      const exited = new Promise<number | null>((resolve) => child.once("exit", resolve));
      child.kill("SIGTERM");
      expect(await exited).toBe(0);
      expect(stdout.split("\n").filter(Boolean)).toEqual([`Tessaloom service listening on ${url}`]);
    },
  );
});
