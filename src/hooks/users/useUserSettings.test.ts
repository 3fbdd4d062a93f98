import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { currentTheme } from "@/cindera";
import { track } from "../analytics";
import { ServiceGate, providers, seededClient, signInAs, teamRecord, userRecord } from "../testkit";
import { useUserSettings } from "./useUserSettings";

vi.mock("../analytics", () => ({ track: vi.fn(), identifyTeam: vi.fn() }));

type Stored = { __typename: "Setting"; id: string; name: string; active: boolean };
const stored = (name: string, active: boolean, id: string): Stored => ({
  __typename: "Setting",
  id,
  name,
  active,
});

function setup(settings: Stored[] = []) {
  const gate = new ServiceGate();
  const user = userRecord("me", { settings });
  signInAs(user);
  const team = teamRecord("t1", ["me"]);
  const client = seededClient(gate, { user, team, teams: [team] });
  const { result } = renderHook(() => useUserSettings(), { wrapper: providers(client) });
  return { gate, result };
}

const saved = (name: string, active: boolean, id = `real-${name}`) => ({
  setSetting: stored(name, active, id),
});

beforeEach(() => {
  window.localStorage.clear();
  document.documentElement.setAttribute("data-theme", "light");
  document.documentElement.classList.remove("dark");
  vi.mocked(track).mockClear();
  // Refusals are logged by the hook; the tests check what the user sees.
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe("side effects of a switch", () => {
  it.each([
    ["darkmode confirmed", "darkmode", true, "confirm", "true", 1],
    ["darkmode turned off and confirmed", "darkmode", false, "confirm", "false", 1],
    ["darkmode refused", "darkmode", true, "refuse", null, 0],
    ["a notification switch confirmed", "messages", false, "confirm", null, 1],
    ["a notification switch refused", "messages", false, "refuse", null, 0],
  ] as const)(
    "%s: nothing on the prediction, only the confirmed outcome remembered and reported",
    async (_what, name, active, outcome, storedValue, reports) => {
      const { gate, result } = setup();
      let done: Promise<boolean> = Promise.resolve(false);
      act(() => {
        done = result.current.handleSetting(name, null, active);
      });
      await waitFor(() => expect(gate.pending).toHaveLength(1));
      // The prediction is showing, but nothing was remembered or reported yet.
      await waitFor(() => expect(result.current.getSetting(name)).toBe(active));
      expect(window.localStorage.getItem("darkmode")).toBeNull();
      expect(track).not.toHaveBeenCalled();

      await act(async () => {
        if (outcome === "confirm") gate.confirm(saved(name, active));
        else gate.refuse("Setting not found");
        await done;
      });
      expect(window.localStorage.getItem("darkmode")).toBe(storedValue);
      expect(
        vi.mocked(track).mock.calls.filter(([event]) => event === "user_setting_updated"),
      ).toHaveLength(reports);
      if (outcome === "refuse") expect(result.current.getSetting(name)).toBe(!active);
    },
  );

  it("flips the page theme at once and back when the service refuses", async () => {
    const { gate, result } = setup();
    let done: Promise<boolean> = Promise.resolve(false);
    act(() => {
      done = result.current.handleDarkMode();
    });
    expect(currentTheme()).toBe("dark");
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    await act(async () => {
      gate.refuse("Internal server error");
      await done;
    });
    expect(currentTheme()).toBe("light");
    expect(window.localStorage.getItem("darkmode")).toBeNull();
  });
});

describe("the setting a switch sends", () => {
  it("sends the stored id, and never a prediction's temporary id on a quick second toggle", async () => {
    const { gate, result } = setup([stored("messages", true, "m1")]);
    act(() => void result.current.handleSetting("messages", null, false));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(gate.pending[0].operation.variables).toMatchObject({ id: "m1", name: "messages" });

    act(() => void result.current.handleSetting("darkmode", null, true));
    await waitFor(() => expect(gate.pending).toHaveLength(2));
    act(() => void result.current.handleSetting("darkmode", null, false));
    await waitFor(() => expect(gate.pending).toHaveLength(3));
    expect(gate.pending[1].operation.variables).toMatchObject({ id: null, name: "darkmode" });
    expect(gate.pending[2].operation.variables).toMatchObject({ id: null, name: "darkmode" });

    await act(async () => {
      gate.confirm(saved("messages", false, "m1"));
      gate.confirm(saved("darkmode", true, "d1"));
      gate.confirm(saved("darkmode", false, "d1"));
    });
    await waitFor(() => expect(result.current.getSetting("darkmode")).toBe(false));
    expect(result.current.settings.map((setting) => setting.name).sort()).toEqual([
      "darkmode",
      "messages",
    ]);
  });
});
