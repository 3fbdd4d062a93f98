import { describe, expect, it } from "vitest";
import type { BrowserContext, Page } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import { latestLink } from "../fixtures/outbox";
import { graphqlInPage, postTestHook, waitForRenderedPage } from "../fixtures/session";

const SIGN_UP = `mutation SignUp($firstname: String, $lastname: String, $email: String, $password: String) {
  setUserBasic(firstname: $firstname, lastname: $lastname, email: $email, password: $password) { token }
}`;

const TEAM_ONBOARDING = `query { getTeam { onboarding {
  role teamSize workType currentTools interestedFeatures setupWorkspace configureWorkspace initialModal
} } }`;

interface Onboarding {
  role: string;
  teamSize: string;
  workType: string[];
  currentTools: string[];
  interestedFeatures: string[];
  setupWorkspace: boolean;
  configureWorkspace: boolean;
  initialModal: boolean;
}

describe("the welcome dialog of a new team", () => {
  let accounts = 0;
  const stack = useServiceAndBrowser();

  /** Signs a new account up and opens its verification link, which lands on its dashboard. */
  async function newAccount(firstname: string): Promise<{ context: BrowserContext; page: Page }> {
    accounts += 1;
    const email = `${firstname.toLowerCase()}.${accounts}@example.com`;
    const context = await stack.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${stack.service.url}robots.txt`);
    const answer = await graphqlInPage(page, stack.service.url, SIGN_UP, {
      firstname,
      lastname: "Okafor",
      email,
      password: `${firstname}-password`,
    });
    expect(answer.errors).toBeUndefined();
    await page.goto(await latestLink(stack.service.url, email, "verification"));
    return { context, page };
  }

  async function storedOnboarding(page: Page): Promise<Onboarding> {
    const answer = await graphqlInPage<{ getTeam: { onboarding: Onboarding } }>(
      page,
      stack.service.url,
      TEAM_ONBOARDING,
    );
    return answer.data!.getTeam.onboarding;
  }

  /** Waits for a stored value the page saves on its own, without a reload. */
  async function eventually<T>(read: () => Promise<T>, done: (value: T) => boolean): Promise<T> {
    const deadline = Date.now() + 30_000;
    for (;;) {
      const value = await read();
      if (done(value)) return value;
      if (Date.now() > deadline) throw new Error(`still ${JSON.stringify(value)} after 30 s`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  const dialog = (page: Page, name: string) => page.getByRole("dialog", { name });
  const pressed = (page: Page, name: string) =>
    page.getByRole("button", { name, exact: true }).getAttribute("aria-pressed");
  const checked = (page: Page, name: string) =>
    page.getByRole("checkbox", { name, exact: true }).getAttribute("aria-checked");

  it("greets a new team once: after closing it and reloading it stays closed", async () => {
    const { context, page } = await newAccount("Nova");
    const welcome = dialog(page, "Hi Nova! Welcome to Tessaloom");
    await welcome.waitFor();
    await welcome.getByRole("button", { name: "Get Started" }).waitFor();
    expect(
      (
        await eventually(
          () => storedOnboarding(page),
          (stored) => stored.initialModal,
        )
      ).setupWorkspace,
    ).toBe(false);

    await welcome.getByRole("button", { name: "Close" }).click();
    await welcome.waitFor({ state: "detached" });

    let saves = 0;
    page.on("request", (request) => {
      if (request.postData()?.includes("ConfigureWorkspace")) saves += 1;
    });
    await page.reload();
    await waitForRenderedPage(page);
    await page.waitForLoadState("networkidle");
    expect(await page.getByRole("dialog").count()).toBe(0);
    expect(saves).toBe(0);
    await context.close();
  });

  it("switches the interface language from the greeting and stores it with the user", async () => {
    const { context, page } = await newAccount("Lena");
    await dialog(page, "Hi Lena! Welcome to Tessaloom").waitFor();
    await page.getByLabel("Choose your Language").selectOption({ label: "Español" });
    const spanish = dialog(page, "¡Hola, Lena! Te damos la bienvenida a Tessaloom");
    await spanish.getByRole("button", { name: "Comenzar" }).waitFor();
    await eventually(
      async () =>
        (
          await graphqlInPage<{ getUser: { language: string } }>(
            page,
            stack.service.url,
            "query { getUser { language } }",
          )
        ).data?.getUser.language,
      (language) => language === "es",
    );
    await page.getByLabel("Elige tu idioma").selectOption({ label: "English" });
    await dialog(page, "Hi Lena! Welcome to Tessaloom").waitFor();
    await context.close();
  });

  it("walks the five questions to Setup Workspace and stores the answers on the team", async () => {
    const { context, page } = await newAccount("Omar");
    const welcome = dialog(page, "Hi Omar! Welcome to Tessaloom");
    await welcome.waitFor();
    await eventually(
      () => storedOnboarding(page),
      (stored) => stored.initialModal,
    );
    await welcome.getByRole("button", { name: "Get Started" }).click();

    // Role: one answer, replaced by the next choice; Back returns to the greeting.
    const role = dialog(page, "What best describes your role?");
    await role.getByText("This helps us personalize your workspace experience.").waitFor();
    const next = role.getByRole("button", { name: "Next" });
    expect(await next.isDisabled()).toBe(true);
    await role.getByRole("button", { name: "Back" }).click();
    await dialog(page, "Hi Omar! Welcome to Tessaloom")
      .getByRole("button", { name: "Get Started" })
      .click();
    await role.getByRole("button", { name: "Team Lead / Manager" }).press("Enter");
    expect(await pressed(page, "Team Lead / Manager")).toBe("true");
    await role.getByRole("button", { name: "Freelancer" }).click();
    expect(await pressed(page, "Team Lead / Manager")).toBe("false");
    expect(await pressed(page, "Freelancer")).toBe("true");
    await next.click();

    const size = dialog(page, "How many people do you collaborate with regularly?");
    expect(await size.getByRole("button", { name: "Next" }).isDisabled()).toBe(true);
    await size.getByRole("button", { name: "6-15 people" }).click();
    await size.getByRole("button", { name: "Next" }).click();

    // Work type: several answers kept side by side.
    const work = dialog(page, "What type of work does your team do?");
    expect(await work.getByRole("button", { name: "Next" }).isDisabled()).toBe(true);
    await work.getByRole("checkbox", { name: "Marketing" }).click();
    await work.getByRole("checkbox", { name: "Sales" }).press(" ");
    expect(await checked(page, "Marketing")).toBe("true");
    expect(await checked(page, "Sales")).toBe("true");
    await work.getByRole("button", { name: "Next" }).click();

    const tools = dialog(page, "Do you use any of these tools?");
    expect(await tools.getByRole("button", { name: "Next" }).isDisabled()).toBe(false);
    await tools.getByRole("checkbox", { name: "Slack" }).click();
    await tools.getByRole("button", { name: "Next" }).click();

    // Features: Select All, then Deselect All, then two picked by hand.
    const features = dialog(page, "Which features are you interested in trying?");
    await features.getByRole("button", { name: "Select All" }).click();
    expect(await features.getByRole("checkbox", { checked: false }).count()).toBe(0);
    await features.getByRole("button", { name: "Deselect All" }).click();
    expect(await features.getByRole("checkbox", { checked: true }).count()).toBe(0);
    await features.getByRole("checkbox", { name: "Team Chat" }).click();
    await features.getByRole("checkbox", { name: "AI Agents" }).click();
    // The set-up dialog lasts only as long as the save: on a fast answer it may come and go
    // between two looks, so the save is held back long enough to be seen.
    await postTestHook(page, stack.service.url, "delay", {
      operationName: "ConfigureWorkspace",
      ms: 1500,
      count: 1,
    });
    await features.getByRole("button", { name: "Setup Workspace" }).click();

    const settingUp = dialog(page, "Setting up your workspace...");
    await settingUp.waitFor();
    // It closes itself once the answer is in; there is nothing to close it with meanwhile.
    expect(await settingUp.getByRole("button", { name: "Close" }).count()).toBe(0);
    await settingUp.waitFor({ state: "detached" });
    expect(await page.getByRole("dialog").count()).toBe(0);

    expect(await storedOnboarding(page)).toEqual({
      role: "freelancer",
      teamSize: "6-15",
      workType: ["marketing", "sales"],
      currentTools: ["slack"],
      interestedFeatures: ["chat", "ai_agents"],
      setupWorkspace: true,
      configureWorkspace: false,
      initialModal: true,
    });
    await context.close();
  }, 180_000);

  it("reports a set-up the service refuses and still closes the dialog", async () => {
    const { context, page } = await newAccount("Ines");
    const welcome = dialog(page, "Hi Ines! Welcome to Tessaloom");
    await welcome.waitFor();
    await eventually(
      () => storedOnboarding(page),
      (stored) => stored.initialModal,
    );
    await postTestHook(page, stack.service.url, "inject-error", {
      field: "configureWorkspace",
      message: "Workspace settings are read-only",
    });
    await welcome.getByRole("button", { name: "Get Started" }).click();
    await page.getByRole("button", { name: "Founder / CEO" }).click();
    await page.getByRole("button", { name: "Next" }).click();
    await page.getByRole("button", { name: "Just me" }).click();
    await page.getByRole("button", { name: "Next" }).click();
    await page.getByRole("checkbox", { name: "Design / Creative" }).click();
    await page.getByRole("button", { name: "Next" }).click();
    await page.getByRole("button", { name: "Next" }).click();
    await page.getByRole("button", { name: "Setup Workspace" }).click();

    await page.getByText("Setup failed").waitFor();
    await page
      .getByText(
        "We could not save your onboarding preferences. You can continue and try again later.",
      )
      .waitFor();
    await dialog(page, "Setting up your workspace...").waitFor({ state: "detached" });
    expect(await page.getByRole("dialog").count()).toBe(0);
    expect((await storedOnboarding(page)).setupWorkspace).toBe(false);
    await context.close();
  });
});
