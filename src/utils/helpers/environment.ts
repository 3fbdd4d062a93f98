export type Platform = "ios" | "android" | "desktop";
export type DisplayMode = "standalone" | "browser";

function userAgent(): string {
  return typeof navigator === "undefined" ? "" : navigator.userAgent;
}

/** The phone platform the page runs on, by its user agent. */
export function detectPlatform(agent: string = userAgent()): Platform {
  if (/iphone|ipad|ipod/i.test(agent)) return "ios";
  if (/android/i.test(agent)) return "android";
  return "desktop";
}

export function isMobile(agent: string = userAgent()): boolean {
  return detectPlatform(agent) !== "desktop";
}

/** "standalone" when the page runs as an installed app. */
export function getDisplayMode(): DisplayMode {
  if (typeof window === "undefined") return "browser";
  // Safari on iOS reports an app started from the home screen this way.
  if ((navigator as Navigator & { standalone?: boolean }).standalone === true) return "standalone";
  const query =
    typeof window.matchMedia === "function"
      ? window.matchMedia("(display-mode: standalone)")
      : null;
  return query?.matches === true ? "standalone" : "browser";
}

/** Installed as an app; the client then keeps its cache across visits. */
export function isPWA(): boolean {
  return getDisplayMode() === "standalone";
}

/** The desktop host's bridge, present in every page of a host window. */
export interface HostBridge {
  invoke<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T>;
}

/** The bridge when the page runs inside the desktop host, else null. */
export function hostBridge(): HostBridge | null {
  const bridge = (globalThis as { __HOST_INTERNALS__?: HostBridge }).__HOST_INTERNALS__;
  return bridge !== undefined && bridge !== null && typeof bridge.invoke === "function"
    ? bridge
    : null;
}

/** Whether the page runs inside the desktop host. */
export function isDesktopHost(): boolean {
  return "__HOST_INTERNALS__" in globalThis;
}
