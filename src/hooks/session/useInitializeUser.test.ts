import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { CLOSED_DASHBOARD, useDashboardStore } from "@/components/stores/dashboard";
import type { TeamData, UserData } from "@/js/types/records";
import { i18n } from "@/utils/i18n";
import { getStartedFlow, identifyUser, track } from "../analytics";
import { ServiceGate, providers, seededClient, signInAs, teamRecord, userRecord } from "../testkit";
import { fetchToken } from "./push";
import { resetSessionStart, useInitializeUser } from "./useInitializeUser";

vi.mock("../analytics", () => ({
  track: vi.fn(),
  identifyUser: vi.fn(),
  identifyTeam: vi.fn(),
  getStartedFlow: vi.fn(),
}));
vi.mock("./push", () => ({ fetchToken: vi.fn(async () => null) }));

function mount(gate: ServiceGate, user: UserData, team: TeamData, path = "/overview") {
  signInAs(user);
  const client = seededClient(gate, { user, team, teams: [team] });
  return renderHook(() => useInitializeUser(), { wrapper: providers(client, path) });
}

const welcomed = (id: string) =>
  teamRecord(id, ["me"], {
    onboarding: {
      __typename: "TeamOnboarding",
      role: "Designer",
      teamSize: "2-10",
      workType: [],
      currentTools: [],
      interestedFeatures: [],
      setupWorkspace: true,
      configureWorkspace: true,
      initialModal: true,
      createdAt: null,
      updatedAt: null,
    },
  });

beforeEach(() => {
  resetSessionStart();
  useDashboardStore.setState(CLOSED_DASHBOARD);
  vi.clearAllMocks();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  vi.restoreAllMocks();
  void i18n.changeLanguage("en");
});

describe("the welcome dialog", () => {
  it("opens once per team and page through the dashboard store, and marks the team welcomed", async () => {
    const gate = new ServiceGate();
    const first = mount(gate, userRecord("me"), teamRecord("t1", ["me"]));
    await waitFor(() => expect(useDashboardStore.getState().modal?.type).toBe("welcomeuser"));
    expect(useDashboardStore.getState().step).toBe(0);
    const [configure] = gate.pending;
    expect(configure.operation.operationName).toBe("ConfigureWorkspace");
    expect(configure.operation.variables).toEqual({
      team: "t1",
      onboarding: expect.objectContaining({ role: "", workType: [], initialModal: true }),
    });
    // The save fails: the dialog does not open again on this page.
    act(() => {
      gate.refuse("Workspace is read-only");
      useDashboardStore.getState().setModal(null);
    });
    first.unmount();
    mount(gate, userRecord("me"), teamRecord("t1", ["me"]));
    await act(async () => {});
    expect(useDashboardStore.getState().modal).toBeNull();
  });

  it("never opens for a welcomed team, over another dialog, or in a meeting room", async () => {
    const cases: [TeamData, string, string | null][] = [
      [welcomed("t1"), "/overview", null],
      [teamRecord("t2", ["me"]), "/overview", "search"],
      [teamRecord("t3", ["me"]), "/meetingroom/r1", null],
    ];
    for (const [team, path, openDialog] of cases) {
      useDashboardStore.setState({ modal: openDialog ? { type: openDialog } : null });
      const gate = new ServiceGate();
      const view = mount(gate, userRecord("me"), team, path);
      await act(async () => {});
      expect(useDashboardStore.getState().modal?.type ?? null).toBe(openDialog);
      expect(gate.pending.map((p) => p.operation.operationName)).not.toContain(
        "ConfigureWorkspace",
      );
      view.unmount();
    }
  });
});

describe("the once-per-page steps", () => {
  it("without a push token registers nothing with the service", async () => {
    const gate = new ServiceGate();
    mount(gate, userRecord("me"), welcomed("t1"));
    await waitFor(() => expect(fetchToken).toHaveBeenCalledOnce());
    await act(async () => {});
    expect(gate.pending).toEqual([]);
    expect(track).not.toHaveBeenCalledWith("user_device_token_updated");
  });

  it("registers a push token once per page, and reports it once the service stored it", async () => {
    vi.mocked(fetchToken).mockResolvedValue("push-token-1");
    const gate = new ServiceGate();
    const first = mount(gate, userRecord("me"), welcomed("t1"));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    const { operation } = gate.pending[0];
    expect(operation.operationName).toBe("SetIdbrowser");
    expect(operation.variables).toEqual({ token: "push-token-1" });
    expect(track).not.toHaveBeenCalledWith("user_device_token_updated");
    await act(async () => {
      gate.confirm({ setIdbrowser: "push-token-1" });
    });
    await waitFor(() => expect(track).toHaveBeenCalledWith("user_device_token_updated"));

    first.unmount();
    mount(gate, userRecord("me"), welcomed("t1"));
    await act(async () => {});
    expect(fetchToken).toHaveBeenCalledOnce();
    expect(identifyUser).toHaveBeenCalledOnce();
  });

  it("applies the user's theme and language and reports a new Google account's first visit", async () => {
    const user = userRecord("me", {
      language: "de",
      logged: false,
      login: "google",
      settings: [{ __typename: "Setting", id: "s1", name: "darkmode", active: true }],
    });
    mount(new ServiceGate(), user, welcomed("t1"));
    await waitFor(() => expect(i18n.language).toBe("de"));
    expect(document.documentElement.getAttribute("data-theme")).toBe("dark");
    expect(window.localStorage.getItem("darkmode")).toBe("true");
    expect(vi.mocked(getStartedFlow).mock.calls).toEqual([
      ["userCreated", "google"],
      ["userConfirmed", "google"],
    ]);
    expect(track).toHaveBeenCalledWith("auth_signup_completed", { userId: "me" });
  });
});
