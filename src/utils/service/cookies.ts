// The two cookies the client reads; the service writes them. Cookie text that
// does not decode or parse reads as absent, never as an error.

export const USER_COOKIE = "user";
export const ACCESS_TOKEN_COOKIE = "ws-access-token";

function cookieText(): string {
  return typeof document === "undefined" ? "" : document.cookie;
}

/** The raw (still URL-encoded) value of a cookie, or null. */
export function readRawCookie(name: string, cookies: string = cookieText()): string | null {
  for (const part of cookies.split(";")) {
    const separator = part.indexOf("=");
    if (separator === -1) continue;
    if (part.slice(0, separator).trim() === name) return part.slice(separator + 1).trim();
  }
  return null;
}

function decode(value: string): string | null {
  try {
    return decodeURIComponent(value);
  } catch {
    return null;
  }
}

/** The signed-in user as the "user" cookie carries it. */
export interface CookieUser {
  id: string;
  email: string;
  [field: string]: unknown;
}

/** The signed-in user, or null when signed out or the cookie is unreadable. */
export function readUserCookie(cookies: string = cookieText()): CookieUser | null {
  const raw = readRawCookie(USER_COOKIE, cookies);
  if (raw === null || raw === "") return null;
  const text = decode(raw);
  if (text === null) return null;
  let user: unknown;
  try {
    user = JSON.parse(text);
  } catch {
    return null;
  }
  if (user === null || typeof user !== "object" || Array.isArray(user)) return null;
  const { id, email } = user as Record<string, unknown>;
  if (typeof id !== "string" || id === "" || typeof email !== "string") return null;
  return user as CookieUser;
}

/** The client's only sign-in test. */
export function isSignedIn(cookies: string = cookieText()): boolean {
  return readUserCookie(cookies) !== null;
}

/** The WebSocket bearer token, or null. */
export function readAccessToken(cookies: string = cookieText()): string | null {
  const raw = readRawCookie(ACCESS_TOKEN_COOKIE, cookies);
  if (raw === null || raw === "") return null;
  return decode(raw) ?? raw;
}
