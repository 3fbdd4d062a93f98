import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser } from "../fixtures/browser";
import { startService, type RunningService } from "../fixtures/service";
import { pathAndQuery, signInThroughApi, waitForRenderedPage } from "../fixtures/session";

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

const count = (names: readonly string[], name: string) =>
  names.filter((entry) => entry === name).length;

describe("the data layer against the local service", () => {
  let service: RunningService;
  let browser: Browser;

  beforeAll(async () => {
    [service, browser] = await Promise.all([startService(), launchBrowser()]);
  });

  afterAll(async () => {
    await browser?.close();
    await service?.stop();
  });

  async function signedInDashboard(): Promise<{ context: BrowserContext; page: Page }> {
    const context = await browser.newContext({ ignoreHTTPSErrors: true });
    await signInThroughApi(context, service.url);
    const page = await context.newPage();
    await page.goto(`${service.url}overview`);
    await waitForRenderedPage(page);
    await page.getByText("Tessaloom Demo").first().waitFor();
    return { context, page };
  }

  async function hook(page: Page, path: string, body: object = {}) {
    const status = await page.evaluate(
      async ({ url, body }) =>
        (
          await fetch(url, {
            method: "POST",
            credentials: "include",
            headers: { "Content-Type": "application/json" },
            body: JSON.stringify(body),
          })
        ).status,
      { url: `${service.url}__test/${path}`, body },
    );
    expect(status).toBe(200);
  }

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
    // Each query that met the expired session refreshed on its own, once.
    const repeated = queries.filter((name) => count(sent, name) === 2);
    expect(repeated.length).toBeGreaterThan(0);
    expect(count(sent, "RefreshToken")).toBe(repeated.length);
    await context.close();
  });

  it("sends the browser to the sign-in page when the refresh token is no longer valid", async () => {
    const { context, page } = await signedInDashboard();
    await hook(page, "expire-session?refresh=1");
    await page.reload();
    await page.waitForURL((url) => url.pathname === "/signin");
    await waitForRenderedPage(page);
    const names = (await context.cookies(service.url)).map((cookie) => cookie.name);
    expect(names).not.toContain("user");
    await context.close();
  });
});
