import { describe, expect, it, vi } from "vitest";
import {
  MESSAGING_WORKER,
  fetchToken,
  forgetToken,
  hasFirebaseConfig,
  type PushEnvironment,
} from "./push";

const CONFIG = JSON.stringify({ projectId: "tessaloom", appId: "1:2:web:3" });
const REGISTRATION = { scope: "messaging" } as unknown as ServiceWorkerRegistration;
const MAIN = { scope: "/" } as unknown as ServiceWorkerRegistration;

function environment(change: {
  config?: string;
  permission?: NotificationPermission;
  answer?: NotificationPermission | Error;
  worker?: "ok" | "fails";
  main?: boolean;
  token?: string | Error;
}) {
  const messaging = {
    isSupported: vi.fn(async () => true),
    getToken: vi.fn(async () => {
      const token = change.token ?? "token-1";
      if (token instanceof Error) throw token;
      return token;
    }),
    deleteToken: vi.fn(async () => true),
  };
  const notifications = {
    permission: change.permission ?? "granted",
    requestPermission: vi.fn(async () => {
      if (change.answer instanceof Error) throw change.answer;
      return change.answer ?? "granted";
    }),
  };
  const workers = {
    register: vi.fn(async () => {
      if (change.worker === "fails") throw new Error("no worker");
      return REGISTRATION;
    }),
    getRegistration: vi.fn(async () => (change.main ? MAIN : undefined)),
  };
  const env: PushEnvironment = {
    config: change.config ?? CONFIG,
    vapidKey: "vapid",
    messaging,
    notifications: notifications as unknown as PushEnvironment["notifications"],
    workers: workers as unknown as PushEnvironment["workers"],
  };
  return { env, messaging, notifications, workers };
}

describe("fetchToken", () => {
  it.each([
    ["no Firebase configuration: no token, nothing asked", { config: "" }, null],
    ["a configuration that is not one", { config: "not json" }, null],
    ["an undecided permission that is granted", { permission: "default" as const }, "token-1"],
    [
      "an undecided permission that is refused",
      { permission: "default" as const, answer: "denied" as const },
      null,
    ],
    [
      "a permission request that fails",
      { permission: "default" as const, answer: new Error("blocked") },
      null,
    ],
    ["a denied permission", { permission: "denied" as const }, null],
    ["no messaging worker but the page's own", { worker: "fails" as const, main: true }, "token-1"],
    ["no worker at all", { worker: "fails" as const }, null],
    ["Firebase failing to answer", { token: new Error("offline") }, null],
  ])("%s", async (_case, change, expected) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const { env, messaging, notifications } = environment(change);
    expect(await fetchToken(env)).toBe(expected);
    if (!hasFirebaseConfig(env.config)) {
      expect(notifications.requestPermission).not.toHaveBeenCalled();
      expect(messaging.getToken).not.toHaveBeenCalled();
    }
  });

  it("asks with the push key and the messaging worker registered under its own scope", async () => {
    const { env, messaging, workers } = environment({});
    await fetchToken(env);
    expect(workers.register).toHaveBeenCalledWith(MESSAGING_WORKER, { scope: MESSAGING_WORKER });
    expect(messaging.getToken).toHaveBeenCalledWith({
      vapidKey: "vapid",
      serviceWorkerRegistration: REGISTRATION,
    });
  });
});

describe("forgetToken", () => {
  it.each([
    ["configured: the token is stopped", CONFIG, 1],
    ["without a configuration: nothing to stop", "", 0],
  ])("%s", async (_case, config, calls) => {
    const { env, messaging } = environment({ config });
    await forgetToken(env);
    expect(messaging.deleteToken).toHaveBeenCalledTimes(calls);
  });
});
