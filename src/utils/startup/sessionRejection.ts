import { isSignedIn } from "@/utils/service/cookies";

// The "user" cookie is the client's sign-in test, but it can outlive the
// session (an old cookie the service could not clear, a cookie from another
// domain). When the service turns the session away, the transport sends the
// browser to "/signin"; if the route guard then trusted the cookie it would
// send the browser straight back to the dashboard, and round it would go. The
// refusal is therefore remembered for the tab until the service accepts the
// session again.

export const SESSION_REJECTED_KEY = "session-rejected";
/** A remembered refusal older than this no longer counts. */
export const SESSION_REJECTED_WINDOW_MS = 10 * 60_000;
export const SIGN_IN_PATH = "/signin";

type Store = Pick<Storage, "getItem" | "setItem" | "removeItem">;

function sessionStorageOrNull(): Store | null {
  try {
    return window.sessionStorage;
  } catch {
    return null;
  }
}

// Kept in memory as well, for a page whose session storage is unavailable.
let rejectedInThisPage = false;

/** Whether a stored refusal time still counts at `now`. */
export function isRecentRejection(
  stored: string | null,
  now: number,
  windowMs: number = SESSION_REJECTED_WINDOW_MS,
): boolean {
  if (stored === null) return false;
  const at = Number(stored);
  return Number.isFinite(at) && at <= now && now - at < windowMs;
}

export function markSessionRejected(
  storage: Store | null = sessionStorageOrNull(),
  now: number = Date.now(),
): void {
  rejectedInThisPage = true;
  try {
    storage?.setItem(SESSION_REJECTED_KEY, String(now));
  } catch {
    // Memory alone still stops the bounce within this page.
  }
}

/** The service answered as the signed-in user: the cookie is good again. */
export function clearSessionRejected(storage: Store | null = sessionStorageOrNull()): void {
  rejectedInThisPage = false;
  try {
    storage?.removeItem(SESSION_REJECTED_KEY);
  } catch {
    // Nothing stored to clear.
  }
}

export function isSessionRejected(
  storage: Store | null = sessionStorageOrNull(),
  now: number = Date.now(),
): boolean {
  if (rejectedInThisPage) return true;
  try {
    return isRecentRejection(storage?.getItem(SESSION_REJECTED_KEY) ?? null, now);
  } catch {
    return false;
  }
}

/** Signed in as far as the routes are concerned: a cookie the service has not refused. */
export function hasLiveSession(): boolean {
  return isSignedIn() && !isSessionRejected();
}

// Pages that work without a session: account entry (a stale cookie must not
// cost the user a recovery or verification link), the mobile hand-off and
// public shares.
const SESSIONLESS_ROOTS = [SIGN_IN_PATH, "/signup", "/redirect", "/mobile", "/share"];

/** Whether a refused session leaves the page where it is. */
export function staysWithoutSession(pathname: string): boolean {
  return SESSIONLESS_ROOTS.some((root) => pathname === root || pathname.startsWith(`${root}/`));
}

/**
 * Where the transport sends a browser whose session is gone. The refusal is
 * recorded first; a page that needs no session (the sign-in page above all,
 * which would otherwise reload itself over and over) stays put.
 */
export function goToSignIn(): void {
  markSessionRejected();
  if (staysWithoutSession(window.location.pathname)) return;
  window.location.assign(`${window.location.origin}${SIGN_IN_PATH}`);
}
