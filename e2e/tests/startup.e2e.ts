import { describe, expect, it } from "vitest";
import type { Route } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import { countDocumentLoads, waitForRenderedPage } from "../fixtures/session";

const SIGN_IN_CHUNK = /\/assets\/SignIn-[\w-]+\.js$/;

describe("client start-up", () => {
  const stack = useServiceAndBrowser();

  describe("a page chunk that is missing", () => {
    it("reloads once, then shows the error screen, and a manual reload does not loop", async () => {
      const context = await stack.browser.newContext();
      const page = await context.newPage();
      await page.route(SIGN_IN_CHUNK, (route) => route.fulfill({ status: 404, body: "Not found" }));
      const loads = countDocumentLoads(page);

      await page.goto(`${stack.service.url}signin`);
      const fallback = page.getByRole("alert");
      await fallback.getByText("Failed to fetch dynamically imported module").waitFor();
      expect(await fallback.textContent()).toContain("An error occurred: ");
      expect(loads()).toBe(2);
      const attempt = await page.evaluate(`sessionStorage.getItem("app-reload-attempted")`);
      expect(Number(attempt)).toBeGreaterThan(Date.now() - 60_000);

      await fallback.getByRole("button", { name: "Reload" }).click();
      await page.getByRole("alert").getByRole("button", { name: "Reload" }).waitFor();
      expect(loads()).toBe(3);
      await context.close();
    });

    it("recovers with one reload when the new build has it", async () => {
      const context = await stack.browser.newContext();
      const page = await context.newPage();
      const loads = countDocumentLoads(page);
      // Missing on the first page load only, as after a deployment.
      await page.route(SIGN_IN_CHUNK, (route: Route) =>
        loads() <= 1 ? route.fulfill({ status: 404, body: "Not found" }) : route.continue(),
      );
      await page.goto(`${stack.service.url}signin?from=old`);
      await expect.poll(loads, { timeout: 20_000 }).toBe(2);
      await waitForRenderedPage(page);
      expect(await page.getByRole("alert").count()).toBe(0);
      expect(new URL(page.url()).search).toBe("?from=old");
      await context.close();
    });
  });

  it("shows the loading screen while a page's code loads", async () => {
    const context = await stack.browser.newContext();
    const page = await context.newPage();
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route(SIGN_IN_CHUNK, async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(`${stack.service.url}signin`);
    await page.getByRole("status", { name: "Loading Tessaloom…" }).waitFor();
    release();
    await waitForRenderedPage(page);
    await context.close();
  });

  it("starts light on account pages and in the stored theme elsewhere", async () => {
    const context = await stack.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${stack.service.url}robots.txt`);
    await page.evaluate(`localStorage.setItem("darkmode", "true")`);
    const themeAt = async (path: string) => {
      await page.goto(`${stack.service.url}${path}`);
      await waitForRenderedPage(page);
      return page.evaluate(`document.documentElement.getAttribute("data-theme")`);
    };
    expect(await themeAt("signup/forgot")).toBe("light");
    expect(await themeAt("meetingroom/0123456789abcdef01234567")).toBe("dark");
    await context.close();
  });

  it("silences plain console logging in the production build, not warnings", async () => {
    const context = await stack.browser.newContext();
    const page = await context.newPage();
    const messages: string[] = [];
    page.on("console", (message) => messages.push(`${message.type()}:${message.text()}`));
    await page.goto(`${stack.service.url}signin`);
    await waitForRenderedPage(page);
    await page.evaluate(() => {
      console.log("probe-log");
      console.warn("probe-warn");
    });
    await expect.poll(() => messages).toContain("warning:probe-warn");
    expect(messages).not.toContain("log:probe-log");
    await context.close();
  });
});
