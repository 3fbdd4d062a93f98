import { describe, expect, it } from "vitest";
import type { BrowserContext, Page } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import { latestLink } from "../fixtures/outbox";
import { DEMO_EMAIL, DEMO_PASSWORD } from "../fixtures/service";

const ALEX = "alex@tessaloom.local";

function pathAndQuery(page: Page): string {
  const url = new URL(page.url());
  return url.pathname + url.search;
}

describe("signing in and recovering a password in the browser", () => {
  let context: BrowserContext;
  let page: Page;
  const stack = useServiceAndBrowser();

  async function openSignIn(path = "signin") {
    context = await stack.browser.newContext();
    page = await context.newPage();
    await page.goto(`${stack.service.url}${path}`);
    await page.getByRole("heading", { name: "Sign in to your account" }).waitFor();
  }

  async function fill(email: string, password: string) {
    await page.getByPlaceholder("Enter your email").fill(email);
    await page.getByPlaceholder("Enter your password").fill(password);
  }

  it("shows 'Invalid email' under the e-mail for an unknown address, and no password error", async () => {
    await openSignIn();
    await fill("nobody@tessaloom.local", DEMO_PASSWORD);
    await page.getByRole("button", { name: "Sign In" }).click();
    await page.getByText("Invalid email", { exact: true }).waitFor();
    expect(await page.getByText("Invalid password").count()).toBe(0);
    expect(await page.getByPlaceholder("Enter your email").inputValue()).toBe(
      "nobody@tessaloom.local",
    );
    await context.close();
  });

  it("shows 'Invalid password' for a wrong password and keeps what was typed", async () => {
    await openSignIn();
    await fill(DEMO_EMAIL, "not-the-password");
    await page.getByPlaceholder("Enter your password").press("Enter");
    await page.getByText("Invalid password", { exact: true }).waitFor();
    expect(await page.getByPlaceholder("Enter your email").inputValue()).toBe(DEMO_EMAIL);
    expect(await page.getByRole("button", { name: "Sign In" }).isDisabled()).toBe(true);
    // Typing clears the message and the button comes back.
    await page.getByPlaceholder("Enter your password").fill("something else");
    expect(await page.getByText("Invalid password").count()).toBe(0);
    expect(await page.getByRole("button", { name: "Sign In" }).isEnabled()).toBe(true);
    await context.close();
  });

  it("shows a connection message, not 'Invalid password', when the service cannot be reached", async () => {
    await openSignIn();
    await fill(DEMO_EMAIL, DEMO_PASSWORD);
    await page.route(stack.service.url, (route) =>
      route.request().method() === "POST" ? route.abort("connectionrefused") : route.continue(),
    );
    await page.getByRole("button", { name: "Sign In" }).click();
    await page.getByRole("alert").getByText("Can't reach Tessaloom").waitFor();
    expect(await page.getByText("Invalid password").count()).toBe(0);
    // Nothing typed is lost, and a retry once the service is back signs in.
    await page.unroute(stack.service.url);
    expect(await page.getByPlaceholder("Enter your password").inputValue()).toBe(DEMO_PASSWORD);
    await page.getByRole("button", { name: "Sign In" }).click();
    await page.waitForURL(/\/overview$/);
    await context.close();
  });

  it("signs in with Enter pressed outside the inputs and lands on the overview with the query", async () => {
    await openSignIn("signin?x=1");
    await fill(DEMO_EMAIL, DEMO_PASSWORD);
    await page.getByRole("heading", { name: "Sign in to your account" }).click();
    await page.keyboard.press("Enter");
    await page.getByRole("heading", { name: "All spaces", level: 1 }).waitFor();
    expect(pathAndQuery(page)).toBe("/overview?x=1");
    const names = (await context.cookies(stack.service.url)).map((cookie) => cookie.name);
    expect(names).toEqual(expect.arrayContaining(["user", "session", "ws-access-token"]));
    await context.close();
  });

  it("sends a stale 'user' cookie to the sign-in page once instead of bouncing", async () => {
    context = await stack.browser.newContext();
    await context.addCookies([
      {
        name: "user",
        value: encodeURIComponent(JSON.stringify({ id: "0".repeat(24), email: DEMO_EMAIL })),
        url: stack.service.url,
      },
    ]);
    page = await context.newPage();
    await page.goto(`${stack.service.url}overview`);
    await page.getByRole("heading", { name: "Sign in to your account" }).waitFor();
    const names = (await context.cookies(stack.service.url)).map((cookie) => cookie.name);
    expect(names).not.toContain("user");
    await context.close();
  });

  it("resets a forgotten password through the mailed link, then signs in with the new one", async () => {
    await openSignIn();
    await page.getByRole("link", { name: "Forgot password?" }).click();
    await page.getByRole("heading", { name: "Forgot Your Password?" }).waitFor();
    await page.getByPlaceholder("Enter your email").fill(ALEX);
    await page.getByRole("button", { name: "Send Reset Link" }).click();
    await page.getByRole("heading", { name: "Check Your Email" }).waitFor();
    await page.getByText(ALEX).waitFor();

    await page.goto(await latestLink(stack.service.url, ALEX, "password-reset"));
    await page.getByRole("heading", { name: "Update Your Password" }).waitFor();
    await page.getByPlaceholder("Create a new password").fill("a-new-secret");
    await page.getByPlaceholder("Confirm the new password").fill("a-new-secreT");
    await page.getByPlaceholder("Confirm the new password").press("Enter");
    await page.getByText("Passwords do not match").waitFor();
    await page.getByPlaceholder("Confirm the new password").fill("a-new-secret");
    await page.getByRole("button", { name: "Update Password" }).click();
    await page.getByRole("heading", { name: "All spaces", level: 1 }).waitFor();
    // The spent secret is not carried into the dashboard's address.
    expect(new URL(page.url()).searchParams.has("token")).toBe(false);
    await context.close();

    await openSignIn();
    await fill(ALEX, DEMO_PASSWORD);
    await page.getByRole("button", { name: "Sign In" }).click();
    await page.getByText("Invalid password", { exact: true }).waitFor();
    await fill(ALEX, "a-new-secret");
    await page.getByRole("button", { name: "Sign In" }).click();
    await page.getByRole("heading", { name: "All spaces", level: 1 }).waitFor();
    await context.close();
  });

  it("signs in through the Google stand-in and returns to the overview", async () => {
    await openSignIn("signin?x=2");
    await page.getByRole("button", { name: "Google" }).click();
    await page.getByRole("heading", { name: "Sign in with Google" }).waitFor();
    await page.getByRole("button", { name: "Continue as Demo" }).click();
    await page.getByRole("heading", { name: "All spaces", level: 1 }).waitFor();
    expect(pathAndQuery(page)).toBe("/overview?x=2");
    await context.close();
  });
});
