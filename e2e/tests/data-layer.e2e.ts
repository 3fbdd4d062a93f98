import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import {
  pathAndQuery,
  waitForRenderedPage,
  openSignedInDashboard,
  postTestHook,
} from "../fixtures/session";

/** Records the GraphQL operations the page sends over HTTP, by name, in order. */
function recordOperations(page: Page): string[] {
  const names: string[] = [];
  page.on("request", (request) => {
    if (request.method() !== "POST") return;
    try {
      const body = request.postDataJSON() as { operationName?: string } | null;
      if (body?.operationName) names.push(body.operationName);
    } catch {
      // Not a GraphQL request.
    }
  });
  return names;
}

// The live events the dashboard opens, each its own operation.
const SUBSCRIPTIONS = 12;

const count = (names: readonly string[], name: string) =>
  names.filter((entry) => entry === name).length;

describe("the data layer against the local service", () => {
  const stack = useServiceAndBrowser();

  const signedInDashboard = () => openSignedInDashboard(stack.browser, stack.service.url);
  const hook = (page: Page, path: string, body: object = {}) =>
    postTestHook(page, stack.service.url, path, body);

  it("refreshes an expired session once per query and repeats each query once", async () => {
    const { context, page } = await signedInDashboard();
    await hook(page, "expire-session");
    const sent = recordOperations(page);
    await page.reload();
    await waitForRenderedPage(page);
    await page.getByText("Tessaloom Demo").first().waitFor();

    expect(pathAndQuery(page)).toBe("/overview");
    const queries = [...new Set(sent.filter((name) => name !== "RefreshToken"))];
    expect(queries).toContain("GetUser");
    for (const name of queries) expect(count(sent, name), name).toBeLessThanOrEqual(2);
    // Each operation that met the expired session refreshes on its own, once:
    // the repeated queries, and at most each of the dashboard's subscriptions.
    const repeated = queries.filter((name) => count(sent, name) === 2);
    expect(repeated.length).toBeGreaterThan(0);
    expect(count(sent, "RefreshToken")).toBeGreaterThanOrEqual(repeated.length);
    expect(count(sent, "RefreshToken")).toBeLessThanOrEqual(repeated.length + SUBSCRIPTIONS);
    await context.close();
  });

  it("shows a change at once, keeps it when the service confirms, and rolls it back with the service's message when refused", async () => {
    const { context, page } = await signedInDashboard();
    const isDark = () =>
      page.evaluate<boolean>(`document.documentElement.classList.contains("dark")`);
    const toggle = page.getByRole("menuitemcheckbox", { name: "Dark mode" });
    // The switch sits in the account menu, which stays open after a change.
    const openMenu = async () => {
      if (!(await toggle.isVisible()))
        await page.getByRole("button", { name: "Account menu" }).click();
    };
    expect(await isDark()).toBe(false);

    // Held back by the service: the page has already turned.
    await hook(page, "delay", { operationName: "SetSetting", ms: 1500, count: 1 });
    await openMenu();
    await toggle.click();
    expect(await isDark()).toBe(true);
    expect(await toggle.getAttribute("aria-checked")).toBe("true");
    await page.waitForFunction(
      `!document.querySelector('[role="menuitemcheckbox"][data-disabled]')`,
    );
    await page.reload();
    await waitForRenderedPage(page);
    await openMenu();
    await toggle.waitFor();
    expect(await isDark()).toBe(true);

    await hook(page, "inject-error", {
      field: "setSetting",
      message: "Settings are read-only during maintenance",
    });
    await toggle.click();
    await page.getByText("Settings are read-only during maintenance").waitFor();
    await page.waitForFunction(
      `!document.querySelector('[role="menuitemcheckbox"][data-disabled]')`,
    );
    expect(await isDark()).toBe(true);
    expect(await toggle.getAttribute("aria-checked")).toBe("true");
    await context.close();
  });

  it("sends the browser to the sign-in page when the refresh token is no longer valid", async () => {
    const { context, page } = await signedInDashboard();
    await hook(page, "expire-session?refresh=1");
    await page.reload();
    await page.waitForURL((url) => url.pathname === "/signin");
    await waitForRenderedPage(page);
    const names = (await context.cookies(stack.service.url)).map((cookie) => cookie.name);
    expect(names).not.toContain("user");
    await context.close();
  });
});
