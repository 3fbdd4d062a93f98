import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { i18n } from "@/utils/i18n";
import { track } from "../analytics";
import { ServiceGate, providers, seededClient, signInAs, teamRecord, userRecord } from "../testkit";
import { useCurrentUser } from "./useCurrentUser";
import { useOnboardingChecklist } from "./useOnboardingChecklist";
import { useUserLanguage } from "./useUserLanguage";
import { useUserUpdate } from "./useUserUpdate";

vi.mock("../analytics", () => ({ track: vi.fn(), identifyTeam: vi.fn() }));

function setup() {
  const gate = new ServiceGate();
  const user = userRecord("me");
  signInAs(user);
  const team = teamRecord("t1", ["me"]);
  const client = seededClient(gate, { user, team, teams: [team] });
  const { result } = renderHook(
    () => ({
      current: useCurrentUser(),
      update: useUserUpdate(),
      language: useUserLanguage(),
      checklist: useOnboardingChecklist(),
    }),
    { wrapper: providers(client) },
  );
  return { gate, result, user };
}

async function start(gate: ServiceGate, run: () => Promise<unknown>) {
  let done: Promise<unknown> = Promise.resolve();
  act(() => {
    done = run();
  });
  await waitFor(() => expect(gate.pending).toHaveLength(1));
  return { done };
}

const events = (name: string) => vi.mocked(track).mock.calls.filter(([event]) => event === name);

beforeEach(() => {
  vi.mocked(track).mockClear();
  vi.spyOn(console, "error").mockImplementation(() => {});
  void i18n.changeLanguage("en");
});
afterEach(() => vi.restoreAllMocks());

describe("a profile edit", () => {
  it.each([
    ["confirmed", true, "Annie", 1],
    ["refused", false, "me", 0],
  ])("%s: shows at once, reports only after a confirmation", async (_what, ok, name, reports) => {
    const { gate, result, user } = setup();
    const { done } = await start(gate, () =>
      result.current.update.updateUser({ firstname: "Annie" }),
    );
    expect(result.current.current.user?.firstname).toBe("Annie");
    expect(track).not.toHaveBeenCalled();
    await act(async () => {
      if (ok) gate.confirm({ ediUser: { ...user, firstname: "Annie" } });
      else gate.refuse("Full name cannot be empty");
      await done;
    });
    expect(result.current.current.user?.firstname).toBe(name);
    expect(events("user_profile_updated")).toHaveLength(reports);
  });
});

describe("a language change", () => {
  it.each([
    ["confirmed", true, "de", 1],
    ["refused", false, "en", 0],
  ])(
    "%s: the interface switches at once and stays only if stored",
    async (_what, ok, after, reports) => {
      const { gate, result } = setup();
      const { done } = await start(gate, () => result.current.language.changeLanguage("de"));
      expect(i18n.language).toBe("de");
      expect(gate.pending[0].operation.variables).toEqual({
        id: "me",
        language: "de",
        type: "profile",
      });
      expect(track).not.toHaveBeenCalled();
      await act(async () => {
        if (ok) gate.confirm({ ediUserLanguage: { __typename: "User", id: "me" } });
        else gate.refuse("Unknown language");
        await done;
      });
      expect(i18n.language).toBe(after);
      expect(events("user_language_updated")).toHaveLength(reports);
    },
  );
});

describe("the onboarding checklist", () => {
  it("sends the whole checklist with one step changed, without the cache's type name", async () => {
    const { gate, result } = setup();
    expect(result.current.checklist).toMatchObject({
      completedCount: 0,
      totalCount: 7,
      dismissed: false,
    });
    await start(gate, () => result.current.checklist.markComplete("inviteTeam"));
    expect(gate.pending[0].operation.variables.onboardingChecklist).toEqual({
      learnBasics: false,
      inviteTeam: true,
      joinCommunity: false,
      checkoutAiAgents: false,
      askAiForHelp: false,
      downloadApp: false,
      personalizePlatform: false,
      dismissed: false,
    });
    await waitFor(() => expect(result.current.checklist.completedCount).toBe(1));
  });
});
