#!/usr/bin/env node
// Screenshots of the cindera demo page (src/cindera/demo) in light and dark, with
// the dialog, the menu and a few toasts open, for looking the kit over.
// Usage: node scripts/cindera-demo.mjs [output directory, default e2e/artifacts/cindera]
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { createServer } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { chromium } from "playwright-core";

const root = resolve(fileURLToPath(import.meta.url), "../..");
const out = resolve(process.argv[2] ?? join(root, "e2e/artifacts/cindera"));
mkdirSync(out, { recursive: true });

const server = await createServer({
  configFile: false,
  root: join(root, "src/cindera/demo"),
  plugins: [react(), tailwindcss()],
  resolve: { alias: { "@": join(root, "src") } },
  server: { port: 0, host: "127.0.0.1" },
  logLevel: "warn",
});
await server.listen();
const address = server.resolvedUrls.local[0];

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu"],
});
try {
  const page = await browser.newPage({
    viewport: { width: 1180, height: 900 },
    deviceScaleFactor: 1,
  });
  const shots = [
    ["light", "theme=light&toasts=1"],
    ["dark", "theme=dark&toasts=1"],
    ["light-dialog", "theme=light&open=dialog"],
    ["dark-dialog", "theme=dark&open=dialog"],
    ["light-menu", "theme=light&open=menu"],
    ["dark-menu", "theme=dark&open=menu"],
  ];
  for (const [name, query] of shots) {
    await page.goto(`${address}?${query}`);
    await page.locator("h1").waitFor();
    if (query.includes("toasts")) await page.getByText("Settings Updated").waitFor();
    if (query.includes("dialog")) await page.getByRole("dialog").waitFor();
    if (query.includes("menu")) await page.getByRole("menu").waitFor();
    await page.waitForTimeout(400); // let the entry animations finish
    const file = join(out, `${name}.png`);
    await page.screenshot({ path: file, fullPage: true });
    console.log(file);
  }
  // A tooltip only shows on hover or focus.
  for (const theme of ["light", "dark"]) {
    await page.goto(`${address}?theme=${theme}`);
    await page.getByRole("button", { name: "Search" }).hover();
    await page.getByRole("tooltip").waitFor();
    await page.waitForTimeout(300);
    const file = join(out, `${theme}-tooltip.png`);
    await page.screenshot({ path: file, clip: { x: 0, y: 180, width: 420, height: 120 } });
    console.log(file);
  }
} finally {
  await browser.close();
  await server.close();
}
