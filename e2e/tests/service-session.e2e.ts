import { describe, expect, it } from "vitest";
import { useServiceAndBrowser } from "../fixtures/stack";
import { DEMO_EMAIL } from "../fixtures/service";
import {
  graphqlInPage as graphql,
  signInThroughApi,
  waitForRenderedPage,
} from "../fixtures/session";

describe("signing in to the local service from the browser", () => {
  const stack = useServiceAndBrowser();

  it("serves the web client from the service origin", async () => {
    const page = await stack.browser.newPage();
    await page.goto(stack.service.url);
    await waitForRenderedPage(page);
    expect(await page.title()).toBe("Tessaloom");
    expect(new URL(page.url()).pathname).toBe("/signin");
    await page.close();
  });

  it("answers without a session with 'No access token'", async () => {
    const page = await stack.browser.newPage();
    await page.goto(stack.service.url);
    const answer = await graphql(page, stack.service.url, "query GetUser { getUser { id email } }");
    expect(answer.errors?.[0]?.message).toContain("No access token");
    await page.close();
  });

  it("signs in with the demo account and returns the demo user", async () => {
    const context = await stack.browser.newContext();
    const login = await signInThroughApi(context, stack.service.url);
    expect(login.errors).toBeUndefined();
    const page = await context.newPage();
    await page.goto(stack.service.url);

    const cookies = await context.cookies(stack.service.url);
    const byName = new Map(cookies.map((cookie) => [cookie.name, cookie]));
    const userCookie = JSON.parse(decodeURIComponent(byName.get("user")?.value ?? "null"));
    expect(userCookie.email).toBe(DEMO_EMAIL);
    expect(byName.get("ws-access-token")?.value).toBeTruthy();

    const me = await graphql(page, stack.service.url, "query GetUser { getUser { id email } }");
    expect(me.errors).toBeUndefined();
    expect(me.data?.getUser).toMatchObject({ email: DEMO_EMAIL, id: userCookie.id });
    expect((me.data?.getUser as { id: string }).id).toMatch(/^[0-9a-f]{24}$/);
    await context.close();
  });

  it("refuses a wrong password without creating a session", async () => {
    const context = await stack.browser.newContext();
    const login = await signInThroughApi(
      context,
      stack.service.url,
      DEMO_EMAIL,
      "not the password",
    );
    expect(login.errors?.length).toBeGreaterThan(0);
    const names = (await context.cookies(stack.service.url)).map((cookie) => cookie.name);
    expect(names).not.toContain("user");
    await context.close();
  });
});
