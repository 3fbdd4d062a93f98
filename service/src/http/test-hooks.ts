import type { IncomingMessage, ServerResponse } from "node:http";
import { CookieNames, readCookies } from "../auth/cookies.js";
import { expireSession, sessionByToken } from "../auth/sessions.js";
import type { Db } from "../db/open.js";
import { HttpError, sendJson } from "./errors.js";

export const TEST_HOOK_PREFIX = "/__test/";

/**
 * Hooks for end-to-end tests; mounted only when the service starts in test
 * mode. POST /__test/expire-session expires the caller's session (add
 * ?refresh=1 to make it unrefreshable too).
 */
export function handleTestHook(db: Db, req: IncomingMessage, res: ServerResponse, url: URL): void {
  if (req.method !== "POST") throw new HttpError(405, "Method not allowed", { Allow: "POST" });
  switch (url.pathname) {
    case `${TEST_HOOK_PREFIX}expire-session`: {
      const token = readCookies(req.headers.cookie)[CookieNames.session];
      const state = sessionByToken(db, token);
      if (state.kind !== "valid" && state.kind !== "expired") {
        throw new HttpError(404, "No session");
      }
      expireSession(db, state.session.id, url.searchParams.get("refresh") === "1");
      return sendJson(res, 200, { expired: true });
    }
    default:
      throw new HttpError(404, "Not found");
  }
}
