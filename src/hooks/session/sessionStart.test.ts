import { describe, expect, it } from "vitest";
import {
  firstVisitEvents,
  signOutDestination,
  teamOriginMove,
  welcomeDecision,
  welcomedOnboarding,
  type WelcomeInput,
} from "./sessionStart";

const fresh = { id: "t1", onboarding: null };
const welcomed = { id: "t1", onboarding: { initialModal: true } };
const base: WelcomeInput = {
  userId: "u1",
  team: fresh,
  checkedTeamId: null,
  pathname: "/overview",
  dialogOpen: false,
};

describe("the welcome dialog", () => {
  it.each<[string, Partial<WelcomeInput>, string]>([
    ["opens for a team not yet welcomed", {}, "open"],
    ["never opens for a team already welcomed", { team: welcomed }, "seen"],
    [
      "opens for another team of the same user",
      { team: { id: "t2" }, checkedTeamId: "t1" },
      "open",
    ],
    ["opens only once per team and page", { checkedTeamId: "t1" }, "wait"],
    ["never opens over another dialog", { dialogOpen: true }, "wait"],
    ["never opens in a meeting room", { pathname: "/meetingroom/r1" }, "wait"],
    ["waits for the user", { userId: null }, "wait"],
    ["waits for the team", { team: null }, "wait"],
  ])("%s", (_case, change, decision) => {
    expect(welcomeDecision({ ...base, ...change })).toBe(decision);
  });

  it("keeps the team's answers and fills absent ones with empty values", () => {
    expect(welcomedOnboarding({ role: "Designer", workType: ["design"] })).toEqual({
      role: "Designer",
      teamSize: "",
      workType: ["design"],
      currentTools: [],
      interestedFeatures: [],
      initialModal: true,
    });
  });
});

const at = (host: string, pathname = "/overview", search = "") => ({
  protocol: "https:",
  host,
  hostname: host.split(":")[0],
  pathname,
  search,
});

describe("moving to the team's web origin", () => {
  it.each([
    [
      "keeps the deep link's path and query",
      "acme",
      at("app.tessaloom.com", "/p1/tasks", "?t=9"),
      "https://acme.tessaloom.com/p1/tasks?t=9",
    ],
    [
      "moves a team without a slug to the shared origin",
      null,
      at("acme.tessaloom.com"),
      "https://app.tessaloom.com/overview",
    ],
    ["stays on the team's own origin", "acme", at("ACME.tessaloom.com"), null],
    ["never moves on a development origin", "acme", at("localhost:3000"), null],
    ["never moves a meeting room", "acme", at("app.tessaloom.com", "/meetingroom/r1"), null],
    ["refuses a slug that would name another site", "evil.com/x", at("app.tessaloom.com"), null],
  ])("%s", (_case, slug, page, target) => {
    expect(teamOriginMove(slug, page, "tessaloom.com", [])).toBe(target);
  });
});

describe("first-visit events", () => {
  it.each([
    [
      "a new Google account is created, then confirmed, both labelled google",
      { logged: false, login: "google" },
      [
        { kind: "flow", action: "userCreated", label: "google" },
        { kind: "flow", action: "userConfirmed", label: "google" },
        { kind: "track", name: "auth_signup_completed", userId: "u1" },
      ],
    ],
    [
      "a new e-mail account was created at sign-up: only confirmed",
      { logged: false, login: "email" },
      [
        { kind: "flow", action: "userConfirmed", label: "email" },
        { kind: "track", name: "auth_signup_completed", userId: "u1" },
      ],
    ],
    [
      "a returning user signs in",
      { logged: true, login: "apple" },
      [{ kind: "track", name: "auth_login_successful", userId: "u1" }],
    ],
  ])("%s", (_case, user, events) => {
    expect(firstVisitEvents({ id: "u1", ...user })).toEqual(events);
  });
});

describe("where sign-out leads", () => {
  it.each([
    [
      "a development origin: the sign-in page",
      at("localhost:3000"),
      true,
      { kind: "app", path: "/signin" },
    ],
    [
      "elsewhere: the public website",
      at("acme.tessaloom.com"),
      true,
      { kind: "site", url: "https://tessaloom.com" },
    ],
    [
      "a failed sign-out stays in the app to say why",
      at("acme.tessaloom.com"),
      false,
      { kind: "app", path: "/signin" },
    ],
  ])("%s", (_case, page, confirmed, destination) => {
    expect(signOutDestination(page, confirmed, "https://tessaloom.com", [])).toEqual(destination);
  });
});
