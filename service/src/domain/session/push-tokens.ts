import type { Db } from "../../db/open.js";
import { ServiceError } from "../../errors.js";

/** Longer than any token a push service hands out; anything beyond is not one. */
export const MAX_PUSH_TOKEN_LENGTH = 4096;
export const INVALID_PUSH_TOKEN = "Invalid push token";

/**
 * Where the user's notifications go once `token` stops being theirs: their
 * most recently active other browser, or nowhere.
 */
function dropDevice(db: Db, userId: string, sessionId: string, token: string): void {
  db.prepare(
    `UPDATE users SET device_id = (
       SELECT push_token FROM sessions
       WHERE user_id = @userId AND id <> @sessionId AND push_token IS NOT NULL
       ORDER BY refreshed_at DESC LIMIT 1)
     WHERE id = @userId AND device_id = @token`,
  ).run({ userId, sessionId, token });
}

/**
 * Registers this browser's push token for the session's user and answers it;
 * an empty token forgets the browser's registration (answers null). A token
 * belongs to one browser, so whoever held it before, another account or an
 * older session of this one, no longer reaches it.
 */
export function registerPushToken(
  db: Db,
  session: { id: string; userId: string },
  token: string | null | undefined,
): string | null {
  const value = token?.trim() || null;
  if (value !== null && value.length > MAX_PUSH_TOKEN_LENGTH) {
    throw new ServiceError(INVALID_PUSH_TOKEN);
  }
  db.transaction(() => {
    if (value === null) {
      forgetSessionPush(db, session.id);
      return;
    }
    db.prepare("UPDATE sessions SET push_token = NULL WHERE push_token = ? AND id <> ?").run(
      value,
      session.id,
    );
    db.prepare("UPDATE users SET device_id = NULL WHERE device_id = ? AND id <> ?").run(
      value,
      session.userId,
    );
    db.prepare("UPDATE sessions SET push_token = ? WHERE id = ?").run(value, session.id);
    db.prepare("UPDATE users SET device_id = ? WHERE id = ?").run(value, session.userId);
  })();
  return value;
}

/** Takes a session's push token away from its user, before the session ends. */
export function forgetSessionPush(db: Db, sessionId: string): void {
  const row = db
    .prepare("SELECT user_id AS userId, push_token AS token FROM sessions WHERE id = ?")
    .get(sessionId) as { userId: string; token: string | null } | undefined;
  if (!row?.token) return;
  db.transaction(() => {
    db.prepare("UPDATE sessions SET push_token = NULL WHERE id = ?").run(sessionId);
    dropDevice(db, row.userId, sessionId, row.token!);
  })();
}
