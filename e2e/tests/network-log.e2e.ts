import { describe, expect, it } from "vitest";
import type { BrowserContext } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import { DEMO_EMAIL, DEMO_PASSWORD } from "../fixtures/service";
import { graphqlInPage, waitForRenderedPage } from "../fixtures/session";

/** Addresses that never leave the page, whatever their text says. */
const LOCAL_SCHEMES = new Set(["data:", "blob:", "about:"]);

describe("a whole session in the local build", () => {
  const stack = useServiceAndBrowser();

  /** Every address the context asks for: documents, scripts, fetches, workers and sockets. */
  function recordRequests(context: BrowserContext): string[] {
    const urls: string[] = [];
    context.on("request", (request) => urls.push(request.url()));
    context.on("page", (page) => page.on("websocket", (socket) => urls.push(socket.url())));
    return urls;
  }

  it("asks no host but the local service, from sign-in through every dashboard view to sign-out", async () => {
    const context = await stack.browser.newContext();
    const urls = recordRequests(context);
    const page = await context.newPage();

    await page.goto(`${stack.service.url}signin`);
    await page.getByPlaceholder("Enter your email").fill(DEMO_EMAIL);
    await page.getByPlaceholder("Enter your password").fill(DEMO_PASSWORD);
    await page.getByRole("button", { name: "Sign In" }).click();
    await page.waitForURL(/\/overview/);
    await waitForRenderedPage(page);

    const spaces = await graphqlInPage<{ getProjects: { id: string }[] }>(
      page,
      stack.service.url,
      "query Spaces { getProjects { id } }",
    );
    const space = spaces.data?.getProjects[0]?.id;
    expect(space).toBeDefined();
    for (const path of [
      `${space}`,
      `${space}/tasks`,
      `${space}/docs`,
      `${space}/files`,
      `${space}/meets`,
      `${space}/profile`,
      "chats",
      "overview",
    ]) {
      await page.goto(`${stack.service.url}${path}`);
      await waitForRenderedPage(page);
      await page.waitForLoadState("networkidle");
    }
    await page.getByRole("button", { name: "Account menu" }).click();
    await page.getByRole("menuitem", { name: "Logout" }).click();
    await page.waitForURL(/\/signin/);
    await page.waitForLoadState("networkidle");

    const origin = new URL(stack.service.url);
    const outside = urls
      .map((url) => new URL(url))
      .filter((url) => !LOCAL_SCHEMES.has(url.protocol) && url.host !== origin.host);
    const hosts = [...new Set(urls.map((url) => new URL(url).host).filter(Boolean))];
    console.log(`network log: ${urls.length} requests to ${hosts.join(", ")}`);
    expect(urls.length).toBeGreaterThan(20);
    expect(outside.map((url) => url.href)).toEqual([]);
    await context.close();
  });
});
