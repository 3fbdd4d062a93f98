import { describe, expect, it } from "vitest";
import type { BrowserContext, Page } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import {
  pathAndQuery,
  waitForRenderedPage,
  openSignedInDashboard,
  postTestHook,
} from "../fixtures/session";

const TEAM_NAME = "Tessaloom Demo";
const SESSION_COOKIES = ["session", "user", "ws-access-token"];

describe("signing out of the dashboard", () => {
  const stack = useServiceAndBrowser();

  const signedInDashboard = () => openSignedInDashboard(stack.browser, stack.service.url);
  const hook = (page: Page, path: string, body: object = {}) =>
    postTestHook(page, stack.service.url, path, body);

  const sessionCookies = async (context: BrowserContext) =>
    (await context.cookies())
      .filter((cookie) => SESSION_COOKIES.includes(cookie.name) && cookie.value !== "")
      .map((cookie) => cookie.name)
      .sort();

  // The address changes first; the sign-in page shows once its code has loaded.
  const onSignInPage = async (page: Page) => {
    await page.waitForFunction(`window.location.pathname === "/signin"`);
    await page.getByRole("heading", { name: "Sign in to your account" }).waitFor();
  };

  it("ends the session: the browser lands on the sign-in page with the session cookies gone", async () => {
    const { context, page } = await signedInDashboard();
    expect(await sessionCookies(context)).toEqual(SESSION_COOKIES);
    await page.getByRole("button", { name: "Account menu" }).click();
    await page.getByRole("menuitem", { name: "Logout" }).click();
    await onSignInPage(page);
    await page.waitForFunction(`!document.cookie.includes("user=")`);
    expect(await sessionCookies(context)).toEqual([]);
    expect(await page.getByText(TEAM_NAME).count()).toBe(0);
    await context.close();
  });

  it("a sign-out the service refuses is reported, still lands on the sign-in page, and leaves nothing of the user to come back to", async () => {
    const { context, page } = await signedInDashboard();
    await hook(page, "inject-error", {
      field: "logout",
      message: "Sign-out is down for maintenance",
    });
    await page.getByRole("button", { name: "Account menu" }).click();
    await page.getByRole("menuitem", { name: "Logout" }).click();
    await page.getByText("Sign-out is down for maintenance").waitFor();
    await page.getByText("You are signed out on this device", { exact: false }).waitFor();
    await onSignInPage(page);

    // Back to the dashboard inside the page: the cleared cache shows nothing of the user.
    await page.evaluate(`(() => {
      window.history.pushState({}, "", "/overview");
      window.dispatchEvent(new PopStateEvent("popstate"));
    })()`);
    await onSignInPage(page);
    expect(await page.getByText(TEAM_NAME).count()).toBe(0);

    // And by loading the address again.
    await page.goto(`${stack.service.url}overview`);
    await waitForRenderedPage(page);
    expect(pathAndQuery(page)).toBe("/signin");
    expect(await page.getByText(TEAM_NAME).count()).toBe(0);
    await context.close();
  });
});
