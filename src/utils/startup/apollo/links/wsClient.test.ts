import { describe, expect, it, vi } from "vitest";
import { ReconnectPacer } from "./backoff";
import {
  KEEP_ALIVE_MS,
  connectionParamsFrom,
  shouldRetryConnection,
  wsClientOptions,
} from "./wsClient";

const USER = encodeURIComponent(JSON.stringify({ id: "u1", email: "a@b.co" }));

describe("connectionParamsFrom", () => {
  it.each([
    [
      "both cookies: the bearer token and the raw user cookie",
      `ws-access-token=tok; user=${USER}`,
      { authorization: "Bearer tok", user: USER },
    ],
    ["no token: nothing", `user=${USER}`, undefined],
    ["no user: nothing", "ws-access-token=tok", undefined],
    ["an empty token: nothing", `ws-access-token=; user=${USER}`, undefined],
    ["no cookies: nothing", "", undefined],
  ])("%s", (_, cookies, expected) => {
    expect(connectionParamsFrom(cookies)).toEqual(expected);
  });
});

describe("shouldRetryConnection", () => {
  it.each([
    ["ws-access-token=tok", true],
    [`user=${USER}`, false],
    ["", false],
  ])("with %j: %s", (cookies, expected) => {
    expect(shouldRetryConnection(cookies)).toBe(expected);
  });
});

describe("wsClientOptions", () => {
  it("connects lazily, pings every 10 s and retries without limit", () => {
    const options = wsClientOptions({ url: "wss://x/", onConnected: () => {} });
    expect([options.lazy, options.keepAlive, options.retryAttempts]).toEqual([
      true,
      KEEP_ALIVE_MS,
      Infinity,
    ]);
    expect(KEEP_ALIVE_MS).toBe(10000);
  });

  it("reads the cookies again at every attempt", async () => {
    let cookies = "";
    const options = wsClientOptions({
      url: "wss://x/",
      onConnected: () => {},
      cookies: () => cookies,
    });
    const params = options.connectionParams as () => unknown;
    expect([await params(), options.shouldRetry?.(new Event("close"))]).toEqual([undefined, false]);
    cookies = `ws-access-token=new; user=${USER}`;
    expect([await params(), options.shouldRetry?.(new Event("close"))]).toEqual([
      { authorization: "Bearer new", user: USER },
      true,
    ]);
  });

  it("waits with the pacer it is given", () => {
    const pacer = new ReconnectPacer();
    expect(wsClientOptions({ onConnected: () => {}, pacer }).retryWait).toBe(pacer.retryWait);
  });

  it("calls onConnected each time the socket opens", () => {
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    const onConnected = vi.fn();
    const { on } = wsClientOptions({ url: "wss://x/", onConnected });
    const opened = on?.opened as unknown as () => void;
    opened();
    opened();
    expect(onConnected).toHaveBeenCalledTimes(2);
    expect(log.mock.calls[0][0]).toMatch(/ WebSocket Opened$/);
    log.mockRestore();
  });
});

describe("recovery listeners", () => {
  it.each([["focus"], ["online"], ["click"], ["keydown"]])(
    "make the next retry immediate on %s",
    async (event) => {
      vi.resetModules();
      const { installRecoveryListeners } = await import("./recovery");
      const onActivity = vi.fn();
      installRecoveryListeners(onActivity);
      installRecoveryListeners(onActivity);
      window.dispatchEvent(new Event(event));
      expect(onActivity).toHaveBeenCalledTimes(1);
    },
  );

  it("react to the tab becoming visible, not hidden", async () => {
    vi.resetModules();
    const { installRecoveryListeners } = await import("./recovery");
    const onActivity = vi.fn();
    installRecoveryListeners(onActivity);
    const state = vi.spyOn(document, "visibilityState", "get");
    state.mockReturnValue("hidden");
    document.dispatchEvent(new Event("visibilitychange"));
    state.mockReturnValue("visible");
    document.dispatchEvent(new Event("visibilitychange"));
    expect(onActivity).toHaveBeenCalledTimes(1);
    state.mockRestore();
  });
});
