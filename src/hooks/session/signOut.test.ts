import { act, renderHook, waitFor } from "@testing-library/react";
import { useLocation } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TOAST_EVENT, type ToastDetail } from "@/cindera";
import { clearPersistedStores } from "@/components/stores/clear";
import { GET_USER } from "@/js/queries/users";
import { i18n } from "@/utils/i18n";
import { isSignedIn } from "@/utils/service/cookies";
import { purgePersistedCache } from "@/utils/startup/apollo/cache";
import { clearSessionRejected, isSessionRejected } from "@/utils/startup/sessionRejection";
import { track } from "../analytics";
import { ServiceGate, providers, seededClient, signInAs, teamRecord, userRecord } from "../testkit";
import { restartApp } from "./browser";
import { forgetToken } from "./push";
import { useLogout } from "./useLogout";
import { useRemoveAccount } from "./useRemoveAccount";

vi.mock("../analytics", () => ({ track: vi.fn(), identifyUser: vi.fn() }));
vi.mock("./browser", () => ({ restartApp: vi.fn(), openSite: vi.fn() }));
vi.mock("./push", () => ({ forgetToken: vi.fn(async () => {}) }));
vi.mock("@/components/stores/clear", () => ({ clearPersistedStores: vi.fn() }));
vi.mock("@/utils/startup/apollo/cache", () => ({ purgePersistedCache: vi.fn(async () => {}) }));

const toasts: ToastDetail[] = [];
const onToast = (event: Event) => toasts.push((event as CustomEvent<ToastDetail>).detail);

function setup() {
  const gate = new ServiceGate();
  const user = userRecord("me");
  signInAs(user);
  const team = teamRecord("t1", ["me"]);
  const client = seededClient(gate, { user, team, teams: [team] });
  const { result } = renderHook(
    () => ({ logout: useLogout(), remove: useRemoveAccount(), location: useLocation() }),
    { wrapper: providers(client, "/p1/tasks") },
  );
  const cachedUser = () => client.readQuery({ query: GET_USER });
  return { gate, result, cachedUser };
}

/** Starts an action and waits until its mutation is with the service. */
async function start<T>(gate: ServiceGate, run: () => Promise<T>): Promise<{ done: Promise<T> }> {
  let done: Promise<T> = Promise.resolve(undefined as T);
  act(() => {
    done = run();
  });
  await waitFor(() => expect(gate.pending).toHaveLength(1));
  // Wrapped: an async function would otherwise wait for the action itself.
  return { done };
}

const clearedEverything = () => {
  expect(purgePersistedCache).toHaveBeenCalledOnce();
  expect(clearPersistedStores).toHaveBeenCalledOnce();
  expect(forgetToken).toHaveBeenCalledOnce();
};

beforeEach(() => {
  toasts.length = 0;
  window.addEventListener(TOAST_EVENT, onToast);
  vi.clearAllMocks();
  clearSessionRejected();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  window.removeEventListener(TOAST_EVENT, onToast);
  vi.restoreAllMocks();
});

describe("signing out", () => {
  it.each([
    ["confirmed", true],
    ["failed", false],
  ])(
    "%s: every local trace of the user goes and the browser lands on the sign-in page",
    async (_case, ok) => {
      const { gate, result, cachedUser } = setup();
      const { done } = await start(gate, () => result.current.logout.logout());
      // The cache is gone before the service answers.
      expect(cachedUser()).toBeNull();
      const operation = ok ? gate.confirm({ logout: true }) : gate.refuse("Logout is down");
      await act(async () => {
        await done;
      });
      expect(operation.operationName).toBe("Logout");
      clearedEverything();
      expect(result.current.location.pathname).toBe("/signin");
      const logouts = vi.mocked(track).mock.calls.filter(([name]) => name === "auth_logout");
      expect(logouts).toHaveLength(ok ? 2 : 1);
      if (ok) {
        expect(toasts).toEqual([]);
        return;
      }
      // Told, and signed out on this page all the same.
      expect(toasts).toEqual([
        expect.objectContaining({
          title: i18n.t("session.sign_out"),
          description: i18n.t("session.sign_out_failed"),
        }),
      ]);
      expect(isSignedIn()).toBe(false);
      expect(isSessionRejected()).toBe(true);
    },
  );

  it("a clearing step that throws stops neither the others nor the way out", async () => {
    vi.mocked(purgePersistedCache).mockRejectedValueOnce(new Error("storage locked"));
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const { gate, result } = setup();
    const { done } = await start(gate, () => result.current.logout.logout());
    gate.confirm({ logout: true });
    await act(async () => {
      await done;
    });
    expect(clearPersistedStores).toHaveBeenCalledOnce();
    expect(forgetToken).toHaveBeenCalledOnce();
    expect(result.current.location.pathname).toBe("/signin");
  });
});

describe("removing the account", () => {
  it.each([
    ["removed", (gate: ServiceGate) => gate.confirm({ removeAccount: true }), true],
    ["refused", (gate: ServiceGate) => gate.refuse("Account is locked"), false],
    ["answered false", (gate: ServiceGate) => gate.confirm({ removeAccount: false }), false],
  ])("%s: only a removal the service confirmed reloads the app", async (_case, answer, ok) => {
    const { gate, result, cachedUser } = setup();
    const { done } = await start(gate, () => result.current.remove.removeAccount());
    answer(gate);
    let removed: boolean | undefined;
    await act(async () => {
      removed = await done;
    });
    expect(removed).toBe(ok);
    if (ok) {
      clearedEverything();
      expect(restartApp).toHaveBeenCalledOnce();
      expect(toasts).toEqual([]);
      return;
    }
    expect(restartApp).not.toHaveBeenCalled();
    expect(purgePersistedCache).not.toHaveBeenCalled();
    expect(cachedUser()).not.toBeNull();
    expect(toasts).toEqual([
      expect.objectContaining({
        variant: "error",
        description: i18n.t("session.remove_account_failed"),
      }),
    ]);
  });
});
