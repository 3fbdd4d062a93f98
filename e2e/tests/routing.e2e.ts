import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { BrowserContext, Page } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import {
  countDocumentLoads,
  pathAndQuery,
  signInThroughApi,
  waitForRenderedPage,
} from "../fixtures/session";

const SPACE_ID = "0123456789abcdef01234567";

describe("routes and their guards", () => {
  const stack = useServiceAndBrowser();

  describe("signed in", () => {
    let context: BrowserContext;

    beforeAll(async () => {
      context = await stack.browser.newContext();
      expect((await signInThroughApi(context, stack.service.url)).errors).toBeUndefined();
    });

    afterAll(() => context?.close());

    it("sends the sign-in page on to the overview, keeping the query and the history", async () => {
      const page = await context.newPage();
      await page.goto(`${stack.service.url}signin?x=1`);
      await page.getByRole("heading", { name: "All spaces", level: 1 }).waitFor();
      expect(pathAndQuery(page)).toBe("/overview?x=1");
      // about:blank and the overview: both redirects replaced their entry.
      expect(await page.evaluate("history.length")).toBe(2);
      await page.close();
    });

    it("opens the overview from the root", async () => {
      const page = await context.newPage();
      await page.goto(stack.service.url);
      await page.getByRole("heading", { name: "All spaces", level: 1 }).waitFor();
      expect(pathAndQuery(page)).toBe("/overview");
      await page.close();
    });

    it("shows the dashboard frame with the spaces prefetched at start-up", async () => {
      const page = await context.newPage();
      await page.goto(`${stack.service.url}overview/tasks`);
      await page.getByRole("heading", { name: "Tasks", level: 2 }).waitFor();
      await expect
        .poll(() => page.getByRole("navigation", { name: "Spaces" }).getByRole("link").count())
        .toBeGreaterThan(0);
      expect(await page.getByText("Coming soon").isVisible()).toBe(true);
      await page.close();
    });
  });

  describe("signed out", () => {
    it("sends the root to the sign-in page", async () => {
      const context = await stack.browser.newContext();
      const page = await context.newPage();
      await page.goto(stack.service.url);
      await page.waitForURL((url) => url.pathname === "/signin");
      await waitForRenderedPage(page);
      expect(pathAndQuery(page)).toBe("/signin");
      await context.close();
    });

    it("sends a deep link to the sign-in page, keeping the query", async () => {
      const context = await stack.browser.newContext();
      const page = await context.newPage();
      await page.goto(`${stack.service.url}${SPACE_ID}/tasks/x?y=2&z=a%20b`);
      await page.waitForURL((url) => url.pathname === "/signin");
      await waitForRenderedPage(page);
      expect(pathAndQuery(page)).toBe("/signin?y=2&z=a%20b");
      await context.close();
    });

    it("opens a meeting room without a session", async () => {
      const context = await stack.browser.newContext();
      const page = await context.newPage();
      await page.goto(`${stack.service.url}meetingroom/${SPACE_ID}`);
      await page.getByRole("heading", { name: "Meeting room" }).waitFor();
      expect(pathAndQuery(page)).toBe(`/meetingroom/${SPACE_ID}`);
      await context.close();
    });
  });

  describe("a stale user cookie", () => {
    const ghost = encodeURIComponent(
      JSON.stringify({ id: SPACE_ID, email: "ghost@tessaloom.local" }),
    );

    async function withGhostCookie(): Promise<BrowserContext> {
      const context = await stack.browser.newContext();
      await context.addCookies([{ name: "user", value: ghost, url: stack.service.url }]);
      return context;
    }

    // A service that refuses the session without clearing the cookie.
    async function refuseSessions(page: Page): Promise<void> {
      await page.route(stack.service.url, (route) =>
        route.request().method() === "POST"
          ? route.fulfill({
              contentType: "application/json",
              body: JSON.stringify({ errors: [{ message: "No access token" }], data: null }),
            })
          : route.continue(),
      );
    }

    it("lands on the sign-in page and stays there when the service keeps the cookie", async () => {
      const context = await withGhostCookie();
      const page = await context.newPage();
      await refuseSessions(page);
      const loads = countDocumentLoads(page);
      await page.goto(`${stack.service.url}overview`);
      await page.waitForURL((url) => url.pathname === "/signin");
      await waitForRenderedPage(page);
      expect(pathAndQuery(page)).toBe("/signin");
      expect(loads()).toBe(2);
      // The cookie is still there, and yet the guard did not send the browser back.
      expect((await context.cookies()).some((cookie) => cookie.name === "user")).toBe(true);
      await context.close();
    });

    it("keeps a password-recovery link open instead of sending it to sign-in", async () => {
      const context = await withGhostCookie();
      const page = await context.newPage();
      await refuseSessions(page);
      const loads = countDocumentLoads(page);
      await page.goto(`${stack.service.url}signup/recover?email=a%40b.c&token=t1`);
      await waitForRenderedPage(page);
      expect(pathAndQuery(page)).toBe("/signup/recover?email=a%40b.c&token=t1");
      expect(loads()).toBe(1);
      await context.close();
    });

    it("lands on the sign-in page against the real service", async () => {
      const context = await withGhostCookie();
      const page = await context.newPage();
      const loads = countDocumentLoads(page);
      await page.goto(`${stack.service.url}${SPACE_ID}/tasks`);
      await page.waitForURL((url) => url.pathname === "/signin");
      await waitForRenderedPage(page);
      expect(pathAndQuery(page)).toBe("/signin");
      expect(loads()).toBeLessThanOrEqual(2);
      await context.close();
    });
  });
});
