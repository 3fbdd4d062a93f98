import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError, signedIn } from "./helpers/client.js";
import { sql, value } from "./helpers/db.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

const USER = `id email firstname lastname role theme description rate currency language
  resume { name url } settings { id name active }
  onboardingChecklist { learnBasics inviteTeam dismissed personalizePlatform }`;
const EDI_USER = `mutation ($id: ID!, $firstname: String, $lastname: String, $email: String,
  $password: String, $currentPassword: String, $role: String, $theme: String,
  $description: String, $rate: Int, $currency: String, $resume: FileInput,
  $onboardingChecklist: OnboardingChecklistInput) {
  ediUser(id: $id, firstname: $firstname, lastname: $lastname, email: $email,
    password: $password, currentPassword: $currentPassword, role: $role, theme: $theme,
    description: $description, rate: $rate, currency: $currency, resume: $resume,
    onboardingChecklist: $onboardingChecklist) { ${USER} } }`;
const EDI_LANGUAGE = `mutation ($id: ID!, $language: String) {
  ediUserLanguage(id: $id, language: $language, type: "profile") { id language } }`;
const SET_SETTING = `mutation ($id: ID, $name: String!, $active: Boolean!) {
  setSetting(id: $id, name: $name, active: $active) { id name active } }`;
const GET_USER = `query { getUser { ${USER} } }`;

type User = Record<string, unknown> & { settings: { id: string; name: string; active: boolean }[] };

let service: TestService;
const ids: Record<string, string> = {};

const sign = (who: keyof typeof EMAILS, password = DEMO_PASSWORD) =>
  signedIn(service.api, EMAILS[who], password);

async function me(client: TestClient): Promise<User> {
  return ((await client.gql(GET_USER)).data as { getUser: User }).getUser;
}

beforeAll(async () => {
  service = await startTestService({ file: true });
  for (const [key, email] of Object.entries(EMAILS)) {
    ids[key] = (await value(service.inspect(), sql`SELECT id FROM users WHERE email = ${email}`))!;
  }
});
afterAll(() => service.close());

describe("ediUser", () => {
  it("writes the caller's profile fields and leaves the others as they were", async () => {
    const alex = await sign("alex");
    const answer = await alex.gql<{ ediUser: User }>(EDI_USER, {
      id: ids.alex,
      firstname: " Alexandra ",
      lastname: "",
      role: "Lead designer",
      theme: "forest",
      rate: 90,
      currency: "EUR",
      resume: { name: "cv.pdf", url: "https://cdn.example/cv.pdf" },
      onboardingChecklist: { learnBasics: true, dismissed: true },
    });
    expect(answer.errors).toBeUndefined();
    expect(answer.data!.ediUser).toMatchObject({
      firstname: "Alexandra",
      lastname: " ",
      role: "Lead designer",
      theme: "forest",
      rate: 90,
      currency: "EUR",
      email: EMAILS.alex,
      resume: { name: "cv.pdf" },
      onboardingChecklist: {
        learnBasics: true,
        inviteTeam: false,
        dismissed: true,
        personalizePlatform: false,
      },
    });
    expect(await me(alex)).toMatchObject({ firstname: "Alexandra", role: "Lead designer" });
  });

  it("changes nobody but the caller: another user's id reads as unknown", async () => {
    const robin = await sign("robin");
    const answer = await robin.gql(EDI_USER, { id: ids.demo, firstname: "Hijacked" });
    expect(firstError(answer)).toBe("User not found");
    expect((await me(await sign("demo"))).firstname).toBe("Demo");
  });

  it.each([
    [
      "a new password without the current one",
      { password: "n3w-pass" },
      "Please enter your current password",
    ],
    [
      "a new password with a wrong current one",
      { password: "n3w-pass", currentPassword: "guess" },
      "Current password is incorrect",
    ],
    [
      "a new e-mail without the password",
      { email: "taken-over@evil.example" },
      "Please enter your current password",
    ],
    [
      "another account's e-mail",
      { email: EMAILS.robin, currentPassword: DEMO_PASSWORD },
      "Email already in use",
    ],
    ["an invalid e-mail", { email: "nope", currentPassword: DEMO_PASSWORD }, "Email invalid"],
    ["an empty first name", { firstname: "  " }, "Full name cannot be empty"],
  ])("refuses %s", async (_what, change, message) => {
    const sam = await sign("sam");
    expect(firstError(await sam.gql(EDI_USER, { id: ids.sam, ...change }))).toBe(message);
    // Still signs in with the old password, under the old address.
    expect(
      (await new TestClient(service.api).login(EMAILS.sam, DEMO_PASSWORD)).errors,
    ).toBeUndefined();
  });

  it("accepts the unchanged e-mail without a password (the account screen always sends it)", async () => {
    const sam = await sign("sam");
    const answer = await sam.gql(EDI_USER, { id: ids.sam, email: EMAILS.sam, role: "Dev" });
    expect(answer.errors).toBeUndefined();
  });

  it("changes the password once the current one is confirmed", async () => {
    const demo = await sign("demo");
    const change = await demo.gql(EDI_USER, {
      id: ids.demo,
      password: "a-brand-new-password",
      currentPassword: DEMO_PASSWORD,
    });
    expect(change.errors).toBeUndefined();
    expect(
      firstError(await new TestClient(service.api).login(EMAILS.demo, DEMO_PASSWORD)),
    ).toBeDefined();
    await sign("demo", "a-brand-new-password");
  });
});

describe("ediUserLanguage", () => {
  it("sets one of the ten languages for the caller only", async () => {
    const alex = await sign("alex");
    const set = await alex.gql(EDI_LANGUAGE, { id: ids.alex, language: "ja" });
    expect(set.errors).toBeUndefined();
    expect((await me(alex)).language).toBe("ja");
    expect(firstError(await alex.gql(EDI_LANGUAGE, { id: ids.alex, language: "xx" }))).toBe(
      "Unknown language",
    );
    expect(firstError(await alex.gql(EDI_LANGUAGE, { id: ids.robin, language: "de" }))).toBe(
      "User not found",
    );
  });
});

describe("setSetting", () => {
  it("keeps one setting per user and name when two toggles race", async () => {
    const robin = await sign("robin");
    await Promise.all([
      robin.gql(SET_SETTING, { name: "darkmode", active: true }),
      robin.gql(SET_SETTING, { name: "darkmode", active: false }),
      robin.gql(SET_SETTING, { name: "darkmode", active: true }),
    ]);
    const settings = (await me(robin)).settings.filter((setting) => setting.name === "darkmode");
    expect(settings).toHaveLength(1);
    const again = await robin.gql<{ setSetting: { id: string; active: boolean } }>(SET_SETTING, {
      name: "darkmode",
      active: false,
    });
    expect(again.data!.setSetting).toEqual({ id: settings[0].id, name: "darkmode", active: false });
  });

  it("switches by id only a setting of the caller", async () => {
    const robin = await sign("robin");
    const own = await robin.gql<{ setSetting: { id: string } }>(SET_SETTING, {
      name: "consults",
      active: true,
    });
    const alex = await sign("alex");
    const answer = await alex.gql(SET_SETTING, {
      id: own.data!.setSetting.id,
      name: "consults",
      active: false,
    });
    expect(firstError(answer)).toBe("Setting not found");
    expect((await me(robin)).settings).toContainEqual(
      expect.objectContaining({ name: "consults", active: true }),
    );
  });
});
