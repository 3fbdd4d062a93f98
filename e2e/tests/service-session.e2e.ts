import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "../fixtures/browser";
import { DEMO_EMAIL, DEMO_PASSWORD, startService, type RunningService } from "../fixtures/service";

interface GraphQLAnswer {
  data?: Record<string, unknown> | null;
  errors?: { message: string }[];
}

// Runs a GraphQL operation from inside the page, the way the client sends it:
// POST to the API base with the session cookies.
function graphql(page: Page, apiBase: string, query: string, variables: object = {}) {
  return page.evaluate(
    async ({ apiBase, query, variables }) => {
      const response = await fetch(apiBase, {
        method: "POST",
        credentials: "include",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ query, variables }),
      });
      return (await response.json()) as GraphQLAnswer;
    },
    { apiBase, query, variables },
  );
}

describe("signing in to the local service from the browser", () => {
  let service: RunningService;
  let browser: Browser;

  beforeAll(async () => {
    [service, browser] = await Promise.all([startService(), launchBrowser()]);
  });

  afterAll(async () => {
    await browser?.close();
    await service?.stop();
  });

  it("serves the web client from the service origin", async () => {
    const page = await browser.newPage();
    await page.goto(service.url);
    await page.getByRole("heading", { name: "Tessaloom" }).waitFor();
    await page.close();
  });

  it("answers without a session with 'No access token'", async () => {
    const page = await browser.newPage();
    await page.goto(service.url);
    const answer = await graphql(page, service.url, "query GetUser { getUser { id email } }");
    expect(answer.errors?.[0]?.message).toContain("No access token");
    await page.close();
  });

  it("signs in with the demo account and returns the demo user", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(service.url);

    const login = await graphql(
      page,
      service.url,
      "mutation Login($email: String!, $password: String) { login(email: $email, password: $password) { token user { team { url } } } }",
      { email: DEMO_EMAIL, password: DEMO_PASSWORD },
    );
    expect(login.errors).toBeUndefined();

    const cookies = await context.cookies(service.url);
    const byName = new Map(cookies.map((cookie) => [cookie.name, cookie]));
    const userCookie = JSON.parse(decodeURIComponent(byName.get("user")?.value ?? "null"));
    expect(userCookie.email).toBe(DEMO_EMAIL);
    expect(byName.get("ws-access-token")?.value).toBeTruthy();

    const me = await graphql(page, service.url, "query GetUser { getUser { id email } }");
    expect(me.errors).toBeUndefined();
    expect(me.data?.getUser).toMatchObject({ email: DEMO_EMAIL, id: userCookie.id });
    expect((me.data?.getUser as { id: string }).id).toMatch(/^[0-9a-f]{24}$/);
    await context.close();
  });

  it("refuses a wrong password without creating a session", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(service.url);
    const login = await graphql(
      page,
      service.url,
      "mutation Login($email: String!, $password: String) { login(email: $email, password: $password) { token } }",
      { email: DEMO_EMAIL, password: "not the password" },
    );
    expect(login.errors?.length).toBeGreaterThan(0);
    const names = (await context.cookies(service.url)).map((cookie) => cookie.name);
    expect(names).not.toContain("user");
    await context.close();
  });
});
