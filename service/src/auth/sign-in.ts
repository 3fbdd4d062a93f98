import type { ServiceParts } from "../context.js";
import { accountOf } from "../domain/users/account.js";
import { cookieUserOf } from "../domain/users/users.js";
import { Messages, ServiceError } from "../errors.js";
import { sessionCookies } from "./cookies.js";
import { createSession, pruneSessions, type SessionRow } from "./sessions.js";

function maxAgeSeconds(session: SessionRow): number {
  return Math.max(0, Math.floor((Date.parse(session.refreshExpiresAt) - Date.now()) / 1000));
}

/** Set-Cookie lines that carry a session to the browser. */
export async function sessionCookieLines(
  parts: Pick<ServiceParts, "db" | "secureCookies">,
  session: SessionRow,
  token: string,
  wsToken: string,
): Promise<string[]> {
  const user = await cookieUserOf(parts.db, session.userId);
  if (!user) throw new ServiceError(Messages.invalidRefreshToken, "UNAUTHENTICATED");
  return sessionCookies({
    user,
    token,
    wsToken,
    maxAgeSeconds: maxAgeSeconds(session),
    secure: parts.secureCookies,
  });
}

export interface OpenedSession {
  /** The WebSocket bearer: what the answer's `token` carries for the mobile hand-off. */
  wsToken: string;
  cookies: string[];
}

/** Starts a session for a user whose identity has just been proven. */
export async function openSession(
  parts: Pick<ServiceParts, "db" | "secureCookies" | "lifetimes">,
  userId: string,
): Promise<OpenedSession> {
  await pruneSessions(parts.db);
  const issued = await createSession(parts.db, userId, parts.lifetimes);
  return {
    wsToken: issued.wsToken,
    cookies: await sessionCookieLines(parts, issued.session, issued.token, issued.wsToken),
  };
}

/** The answer of the sign-in family of operations. */
export async function authResult(
  parts: Pick<ServiceParts, "db">,
  userId: string,
  token: string | null,
) {
  return { token, user: await accountOf(parts.db, userId) };
}
