import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser } from "../fixtures/browser";
import { inviteToSpace, latestLink } from "../fixtures/outbox";
import { DEMO_PASSWORD, startService, type RunningService } from "../fixtures/service";
import { graphqlInPage, signInThroughApi } from "../fixtures/session";

const ROBIN = "robin@northwind.local";
const SAM = "sam@tessaloom.local";

describe("signing up, verifying and accepting invitations in the browser", () => {
  let service: RunningService;
  let browser: Browser;
  let spaces: Record<string, string>;

  beforeAll(async () => {
    [service, browser] = await Promise.all([startService(), launchBrowser()]);
    const context = await browser.newContext();
    await signInThroughApi(context, service.url);
    const page = await context.newPage();
    await page.goto(`${service.url}robots.txt`);
    const answer = await graphqlInPage<{ getProjects: { id: string; name: string }[] }>(
      page,
      service.url,
      "query { getProjects { id name } }",
    );
    spaces = Object.fromEntries(answer.data!.getProjects.map((space) => [space.name, space.id]));
    await context.close();
  });

  afterAll(async () => {
    await browser?.close();
    await service?.stop();
  });

  async function signedOutPage(): Promise<{ context: BrowserContext; page: Page }> {
    const context = await browser.newContext();
    return { context, page: await context.newPage() };
  }

  const cookieNames = async (context: BrowserContext) =>
    (await context.cookies(service.url)).map((cookie) => cookie.name);

  it("signs up, verifies through the mailed link onto the dashboard, and calls the same link used", async () => {
    const { context, page } = await signedOutPage();
    await page.goto(`${service.url}signup/user`);
    await page.getByRole("heading", { name: "Create a new account" }).waitFor();

    const email = page.getByPlaceholder("Enter your email");
    await email.fill("demo@tessaloom.local");
    await page.getByPlaceholder("Enter your full name").click();
    await page.getByText("Email already in use").waitFor();
    await email.fill("nova.reyes@example.com");
    await page.getByPlaceholder("Enter your full name").pressSequentially("nOVA reyes");
    expect(await page.getByPlaceholder("Enter your full name").inputValue()).toBe("Nova Reyes");
    await page.getByPlaceholder("Enter your password").fill("nova-password");
    await page.getByRole("button", { name: "Register New Account" }).click();
    await page.getByRole("heading", { name: "Check your email" }).waitFor();
    expect(new URL(page.url()).pathname).toBe("/signup/finish");
    expect(await cookieNames(context)).not.toContain("user");

    const link = await latestLink(service.url, "nova.reyes@example.com", "verification");
    await page.goto(link);
    // A new account's team has not been welcomed yet: the dialog opens over the dashboard.
    await page.getByRole("dialog", { name: "Hi Nova! Welcome to Tessaloom" }).waitFor();
    await page.keyboard.press("Escape");
    await page.getByRole("dialog").waitFor({ state: "detached" });
    expect(new URL(page.url()).pathname).toBe("/overview");
    await page.getByText("Nova's Team").first().waitFor();
    expect(await cookieNames(context)).toContain("user");
    await context.close();

    const again = await signedOutPage();
    await again.page.goto(link);
    await again.page.getByText("Your account was already verified! Go to Login.").waitFor();
    await again.page.getByRole("button", { name: "Login" }).click();
    await again.page.getByRole("heading", { name: "Sign in to your account" }).waitFor();
    await again.context.close();
  });

  it("signs an invited user in from the invitation link while signed out and joins the space", async () => {
    const web = spaces["Website Relaunch"];
    const { invitationId } = await inviteToSpace(service.url, web, ROBIN);
    const link = await latestLink(service.url, ROBIN, "invitation");
    expect(new URL(link).pathname).toBe(`/signup/invite/${web}/${invitationId}`);

    const { context, page } = await signedOutPage();
    await page.goto(link);
    await page.getByRole("heading", { name: "Signin to join Website Relaunch" }).waitFor();
    await page.getByText("You've been invited to join the “Website Relaunch” project.").waitFor();
    await page.getByPlaceholder("Enter your email").fill(ROBIN);
    await page.getByPlaceholder("Enter your password").fill(DEMO_PASSWORD);
    await page.getByRole("button", { name: "Enter Tessaloom" }).click();
    await page.getByRole("heading", { name: "All spaces", level: 1 }).waitFor();
    await page.getByText("Website Relaunch").first().waitFor();
    expect(new URL(page.url()).searchParams.has("token")).toBe(false);
    await context.close();
  });

  it("joins a signed-in invited user to the space at once and opens it", async () => {
    const marketing = spaces.Marketing;
    await inviteToSpace(service.url, marketing, SAM);
    const link = await latestLink(service.url, SAM, "invitation");
    const context = await browser.newContext();
    expect((await signInThroughApi(context, service.url, SAM)).errors).toBeUndefined();
    const page = await context.newPage();
    await page.goto(link);
    await page.getByText("Project joined").waitFor();
    await page.getByRole("heading", { name: "Marketing", level: 1 }).waitFor();
    expect(new URL(page.url()).pathname).toBe(`/${marketing}`);
    await context.close();
  });

  it("refuses a signed-in user the invitation is not addressed to", async () => {
    await inviteToSpace(service.url, spaces.Marketing, "someone.else@example.com");
    const context = await browser.newContext();
    expect((await signInThroughApi(context, service.url, ROBIN)).errors).toBeUndefined();
    const page = await context.newPage();
    await page.goto(`${service.url}signup/invite/${spaces.Marketing}`);
    await page.getByRole("alert").getByText("No invitation to this project").waitFor();
    await page.getByRole("heading", { name: "Signin to join Marketing" }).waitFor();
    expect(new URL(page.url()).pathname).toBe(`/signup/invite/${spaces.Marketing}`);
    await context.close();
  });

  it("completes an account an invitation created, and refuses the same link without its secret", async () => {
    const { userId } = await inviteToSpace(service.url, spaces.Marketing, "casey@example.com");
    const link = new URL(await latestLink(service.url, "casey@example.com", "invitation"));
    expect(link.pathname).toBe(`/signup/user/u/${userId}`);

    // The forged link: the right account id, no secret.
    const forged = await signedOutPage();
    await forged.page.goto(`${service.url}signup/user/u/${userId}`);
    await forged.page.getByText("This invitation link is incomplete.").waitFor();
    await forged.page.getByPlaceholder("Enter your full name").fill("Mallory Thief");
    await forged.page.getByPlaceholder("Enter your password").fill("taken-over");
    await forged.page.getByRole("button", { name: "Register New Account" }).click();
    await forged.page
      .getByRole("alert")
      .getByText("This invitation link is not valid or has expired")
      .waitFor();
    expect(new URL(forged.page.url()).pathname).toBe(`/signup/user/u/${userId}`);
    expect(await cookieNames(forged.context)).not.toContain("user");
    await forged.context.close();

    const { context, page } = await signedOutPage();
    await page.goto(link.toString());
    const email = page.getByPlaceholder("Enter your email");
    await page.waitForFunction(
      `document.querySelector('input[name="email"]')?.value === "casey@example.com"`,
    );
    expect(await email.getAttribute("readonly")).not.toBeNull();
    await page.getByPlaceholder("Enter your full name").fill("casey lind");
    await page.getByPlaceholder("Enter your password").fill("casey-password");
    await page.getByPlaceholder("Enter your password").press("Enter");
    await page.getByRole("heading", { name: "All spaces", level: 1 }).waitFor();
    await page.getByText("Marketing").first().waitFor();
    await context.close();
  });
});
