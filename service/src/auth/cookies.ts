import { parse, serialize, type SerializeOptions } from "cookie";

export const CookieNames = {
  user: "user",
  wsToken: "ws-access-token",
  session: "session",
} as const;

/** What the client reads from the "user" cookie. */
export interface CookieUser {
  id: string;
  email: string;
  firstname: string;
  lastname: string;
}

export function readCookies(header: string | undefined): Record<string, string | undefined> {
  return header ? parse(header) : {};
}

function base(secure: boolean, maxAge: number): SerializeOptions {
  return { path: "/", sameSite: "lax", secure, maxAge };
}

/**
 * Set-Cookie values for a signed-in browser. Only the session cookie is
 * HttpOnly: the client reads "user" (its sign-in test) and "ws-access-token"
 * (its WebSocket bearer).
 */
export function sessionCookies(options: {
  user: CookieUser;
  token: string;
  wsToken: string;
  maxAgeSeconds: number;
  secure: boolean;
}): string[] {
  const { user, token, wsToken, maxAgeSeconds, secure } = options;
  const userJson = JSON.stringify({
    id: user.id,
    email: user.email,
    firstname: user.firstname,
    lastname: user.lastname,
  });
  return [
    serialize(CookieNames.user, userJson, base(secure, maxAgeSeconds)),
    serialize(CookieNames.wsToken, wsToken, base(secure, maxAgeSeconds)),
    serialize(CookieNames.session, token, { ...base(secure, maxAgeSeconds), httpOnly: true }),
  ];
}

export function clearedCookies(secure: boolean): string[] {
  return [
    serialize(CookieNames.user, "", base(secure, 0)),
    serialize(CookieNames.wsToken, "", base(secure, 0)),
    serialize(CookieNames.session, "", { ...base(secure, 0), httpOnly: true }),
  ];
}
