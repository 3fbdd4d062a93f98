import { isServiceId } from "../domain/ids.js";

/**
 * What the client sends as `state` when it starts a provider sign-in: base64
 * of a JSON object. The service keeps it while the browser is at the provider
 * and returns the browser to `redirectUri` afterwards.
 */
export interface HandOff {
  project: string | null;
  invited: string | null;
  updated: string | null;
  authType: string;
  /** Always on an origin the client is served from. */
  redirectUri: string;
  platform: string;
  queryParams: Record<string, string>;
}

export type HandOffResult = { ok: true; handOff: HandOff } | { ok: false; reason: string };

const MAX_STATE_LENGTH = 8192;
const MAX_QUERY_KEYS = 50;

function optionalId(value: unknown): string | null {
  return typeof value === "string" && isServiceId(value) ? value : null;
}

function text(value: unknown, max = 200): string {
  return typeof value === "string" ? value.slice(0, max) : "";
}

function queryParams(value: unknown): Record<string, string> {
  if (value === null || typeof value !== "object" || Array.isArray(value)) return {};
  const params: Record<string, string> = {};
  for (const [key, entry] of Object.entries(value).slice(0, MAX_QUERY_KEYS)) {
    if (typeof entry === "string" && key.length <= 100) params[key] = entry.slice(0, 2000);
  }
  return params;
}

/**
 * The return address, only when it is an http(s) address on one of the
 * client's own origins: anything else would send a freshly signed-in browser
 * (and, on a phone, its token) elsewhere.
 */
export function allowedReturn(
  value: unknown,
  isClientOrigin: (origin: string) => boolean,
): string | null {
  if (typeof value !== "string") return null;
  let url: URL;
  try {
    url = new URL(value);
  } catch {
    return null;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return null;
  if (url.username || url.password) return null;
  if (!isClientOrigin(url.origin)) return null;
  return `${url.origin}${url.pathname}`;
}

export function decodeHandOff(
  state: string | null,
  isClientOrigin: (origin: string) => boolean,
): HandOffResult {
  if (!state || state.length > MAX_STATE_LENGTH) return { ok: false, reason: "missing" };
  let value: unknown;
  try {
    value = JSON.parse(Buffer.from(state, "base64").toString("utf8"));
  } catch {
    return { ok: false, reason: "malformed" };
  }
  if (value === null || typeof value !== "object" || Array.isArray(value)) {
    return { ok: false, reason: "malformed" };
  }
  const fields = value as Record<string, unknown>;
  const redirectUri = allowedReturn(fields.redirectUri, isClientOrigin);
  if (!redirectUri) return { ok: false, reason: "return address" };
  return {
    ok: true,
    handOff: {
      project: optionalId(fields.project),
      invited: optionalId(fields.invited),
      updated: optionalId(fields.updated),
      authType: text(fields.authType),
      redirectUri,
      platform: text(fields.platform, 20),
      queryParams: queryParams(fields.queryParams),
    },
  };
}

/** Where the browser lands after signing in: the hand-off page with the query it left. */
export function returnAddress(handOff: HandOff, phone?: { token: string; email: string }): string {
  const url = new URL(handOff.redirectUri);
  for (const [key, value] of Object.entries(handOff.queryParams)) url.searchParams.set(key, value);
  // The phone's app signs in with these; a desktop browser has the cookies.
  if (phone) {
    url.searchParams.set("token", phone.token);
    url.searchParams.set("email", phone.email);
  }
  return url.toString();
}

export function isPhone(platform: string): boolean {
  return platform === "ios" || platform === "android";
}
