import { act, renderHook, waitFor } from "@testing-library/react";
import { useLocation } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TOAST_EVENT, type ToastDetail } from "@/cindera";
import { GET_TEAM } from "@/js/queries/teams";
import type { GetTeamQuery } from "@/js/types/graphql";
import type { TeamData } from "@/js/types/records";
import { track } from "../analytics";
import { ServiceGate, providers, seededClient, signInAs, teamRecord, userRecord } from "../testkit";
import { moveToTeamPage } from "./browser";
import { useTeam } from "./useTeam";

vi.mock("../analytics", () => ({ track: vi.fn(), identifyTeam: vi.fn() }));
vi.mock("./browser", () => ({ moveToTeamPage: vi.fn() }));

const toasts: ToastDetail[] = [];
const onToast = (event: Event) => toasts.push((event as CustomEvent<ToastDetail>).detail);

function setup(teams: TeamData[] = [teamRecord("t1", ["other", "me"]), teamRecord("t2", ["x"])]) {
  const gate = new ServiceGate();
  const user = userRecord("me");
  signInAs(user);
  const client = seededClient(gate, { user, team: teams[0], teams });
  const { result } = renderHook(() => ({ hook: useTeam(), location: useLocation() }), {
    wrapper: providers(client, "/p1/tasks"),
  });
  const currentTeam = () => client.readQuery<GetTeamQuery>({ query: GET_TEAM }, true)?.getTeam;
  return { gate, client, result, currentTeam };
}

/** Starts an action and waits until its mutation is with the service. */
async function start<T>(gate: ServiceGate, run: () => Promise<T>): Promise<{ done: Promise<T> }> {
  let done: Promise<T> | undefined;
  act(() => {
    done = run();
  });
  await waitFor(() => expect(gate.pending).toHaveLength(1));
  // Wrapped: an async function would otherwise wait for the action itself.
  return { done: done! };
}

const events = (name: string) => vi.mocked(track).mock.calls.filter(([event]) => event === name);

beforeEach(() => {
  toasts.length = 0;
  window.addEventListener(TOAST_EVENT, onToast);
  vi.mocked(track).mockClear();
  vi.mocked(moveToTeamPage).mockClear();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  window.removeEventListener(TOAST_EVENT, onToast);
  vi.restoreAllMocks();
});

describe("leaving a team", () => {
  it.each([
    ["confirmed", true],
    ["refused", false],
  ])(
    "%s: the toast, the event and the move happen only after a confirmation",
    async (_what, ok) => {
      const { gate, result } = setup();
      const { done } = await start(gate, () => result.current.hook.handleLeave());
      expect(toasts).toEqual([]);
      expect(events("team_left")).toHaveLength(0);
      expect(result.current.location.pathname).toBe("/p1/tasks");

      await act(async () => {
        if (ok) gate.confirm({ leaveTeam: teamRecord("t1", ["other"]) });
        else gate.refuse("Team not found");
        await done;
      });
      expect(toasts).toEqual(
        ok
          ? [
              expect.objectContaining({
                variant: "success",
                title: "Team",
                description: "You have successfully left the team",
              }),
            ]
          : [],
      );
      expect(events("team_left")).toHaveLength(ok ? 1 : 0);
      expect(result.current.location.pathname).toBe(ok ? "/overview" : "/p1/tasks");
    },
  );

  it("refuses to leave the last team with a warning and sends nothing", async () => {
    const { gate, result } = setup([teamRecord("t1", ["me"])]);
    await act(async () => {
      expect(await result.current.hook.handleLeave()).toBe(false);
    });
    expect(gate.pending).toHaveLength(0);
    expect(toasts).toEqual([
      expect.objectContaining({
        variant: "warning",
        title: "Team",
        description: "This is your last Team. You cannot leave your last team.",
      }),
    ]);
    expect(vi.mocked(track)).not.toHaveBeenCalled();
  });
});

describe("changing the slug", () => {
  it.each([
    ["confirmed slug change", "newslug", true, [["newslug", "/overview"]]],
    ["refused slug change", "taken", false, []],
    ["rename without a slug change", "t1", true, []],
  ])("%s moves the browser only once accepted", async (_what, url, ok, moves) => {
    const { gate, result } = setup();
    const { done } = await start(gate, () =>
      result.current.hook.handleSubmit("Renamed", url, null),
    );
    expect(gate.pending[0].operation.variables).toMatchObject({
      team: "t1",
      url,
      user: url === "t1" ? undefined : "me",
    });
    expect(moveToTeamPage).not.toHaveBeenCalled();
    await act(async () => {
      if (ok)
        gate.confirm({ updateTeam: teamRecord("t1", ["other", "me"], { url, name: "Renamed" }) });
      else gate.refuse("This URL is already taken");
      await done;
    });
    expect(vi.mocked(moveToTeamPage).mock.calls).toEqual(moves);
  });
});

describe("the prediction of a team update", () => {
  it("lists the current user once when renaming a team they are in", async () => {
    const { gate, result, currentTeam } = setup();
    const { done } = await start(gate, () =>
      result.current.hook.handleUpdateSettings({ reportsAi: true }),
    );
    expect(currentTeam()?.users?.map((user) => user.id)).toEqual(["other", "me"]);
    expect(currentTeam()?.reportsAi).toBe(true);
    await act(async () => {
      gate.refuse("Internal server error");
      await done;
    });
    expect(currentTeam()?.reportsAi).toBe(false);
  });

  it("switching team predicts the target with the current user added, and moves only when confirmed", async () => {
    const { gate, result, currentTeam } = setup();
    const { done } = await start(gate, () =>
      result.current.hook.changeTeam({ id: "t2", url: "t2" }),
    );
    expect(gate.pending[0].operation.variables).toEqual({ team: "t2", user: "me" });
    expect(currentTeam()?.id).toBe("t2");
    expect(currentTeam()?.users?.map((user) => user.id)).toEqual(["x", "me"]);
    expect(moveToTeamPage).not.toHaveBeenCalled();
    await act(async () => {
      gate.confirm({ updateTeam: teamRecord("t2", ["x", "me"]) });
      await done;
    });
    expect(vi.mocked(moveToTeamPage).mock.calls).toEqual([["t2", "/overview/tasks"]]);
  });
});

describe("creating a team and adding members", () => {
  it.each([
    ["confirmed", true],
    ["refused", false],
  ])("%s: the report and the move come only after a confirmation", async (_what, ok) => {
    const { gate, result } = setup();
    const { done: created } = await start(gate, () => result.current.hook.createTeam("Launch"));
    expect(events("team_created")).toHaveLength(0);
    await act(async () => {
      if (ok) gate.confirm({ setTeam: teamRecord("t9", ["me"], { name: "Launch" }) });
      else gate.refuse("Team name cannot be empty");
      await created;
    });
    expect(events("team_created")).toHaveLength(ok ? 1 : 0);
    expect(result.current.location.pathname).toBe(ok ? "/overview" : "/p1/tasks");

    const { done: added } = await start(gate, () =>
      result.current.hook.addUserTeam({ email: "new@x.co" }),
    );
    expect(events("team_user_added")).toHaveLength(0);
    await act(async () => {
      if (ok) gate.confirm({ addUserTeam: teamRecord("t1", ["other", "me"]) });
      else gate.refuse("Email invalid");
      await added;
    });
    expect(events("team_user_added")).toHaveLength(ok ? 1 : 0);
  });
});
