import { GTM_ID, IS_DEVELOPMENT } from "@/utils/constants/settings";
import { readUserCookie } from "@/utils/service/cookies";
import { hashedEmail } from "./hashedEmail";
import { loadScript, whenIdle } from "./scripts";

// The tag manager: page views (pageViews.ts) and the sign-up funnel. Its
// container script is added only outside development with a container id.

export const GTM_SCRIPT_URL = "https://www.googletagmanager.com/gtm.js";

const START_IDLE_TIMEOUT_MS = 5000;

type DataLayerWindow = { dataLayer?: unknown };

function dataLayer(): unknown[] | null {
  const layer = (globalThis as DataLayerWindow).dataLayer;
  return Array.isArray(layer) ? layer : null;
}

export interface TagManagerConfig {
  containerId: string;
  development: boolean;
}

const defaults: TagManagerConfig = { containerId: GTM_ID, development: IS_DEVELOPMENT };

/**
 * Schedules the container's start. Skipped in development, without an id, and
 * when the page already has a data layer (someone else started it).
 */
export function startTagManager(config: TagManagerConfig = defaults): boolean {
  if (config.development || config.containerId === "" || dataLayer() !== null) return false;
  (globalThis as DataLayerWindow).dataLayer = [];
  whenIdle(() => {
    dataLayer()?.push({ "gtm.start": Date.now(), event: "gtm.js" });
    const url = `${GTM_SCRIPT_URL}?id=${encodeURIComponent(config.containerId)}`;
    loadScript(url, { id: "gtm-script" }).catch((error: unknown) =>
      console.warn("The tag manager is unavailable:", error),
    );
  }, START_IDLE_TIMEOUT_MS);
  return true;
}

export interface FunnelUser {
  id?: string | null;
  email?: string | null;
}

export interface FunnelTeam {
  id: string;
  invited?: readonly unknown[] | null;
  storage?: number | null;
}

export interface AuthEvent {
  eventAction: string;
  eventLabel: string;
  /** Defaults to the signed-in user. */
  user?: FunnelUser | null;
  team?: FunnelTeam | null;
}

/** The funnel entry as pushed; ids, counts and a hash only. */
export function authEventEntry(event: AuthEvent, hash: string | undefined): object {
  const user = event.user ?? readUserCookie();
  return {
    event: "getStartedFlow",
    eventAction: event.eventAction,
    eventLabel: event.eventLabel,
    customerId: user?.id ?? undefined,
    hashedEmail: hash,
    teamId: event.team?.id,
    teamInvitedCount: event.team?.invited?.length ?? 0,
    teamStorage: event.team?.storage ?? undefined,
  };
}

/** A step of the sign-up funnel, fire-and-forget. */
export function sendAuthEvent(event: AuthEvent): void {
  if (IS_DEVELOPMENT || dataLayer() === null) return;
  const email = (event.user ?? readUserCookie())?.email;
  const push = (hash: string | undefined) => dataLayer()?.push(authEventEntry(event, hash));
  if (!email) return void push(undefined);
  hashedEmail(email).then(push, () => push(undefined));
}
