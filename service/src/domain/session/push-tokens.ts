import { inTransaction, type Db } from "../../db/database.js";
import { ServiceError } from "../../errors.js";

/** Longer than any token a push service hands out; anything beyond is not one. */
export const MAX_PUSH_TOKEN_LENGTH = 4096;
export const INVALID_PUSH_TOKEN = "Invalid push token";

/**
 * Where the user's notifications go once `token` stops being theirs: their
 * most recently active other browser, or nowhere.
 */
async function dropDevice(db: Db, userId: string, sessionId: string, token: string) {
  await db
    .updateTable("users")
    .set((eb) => ({
      device_id: eb
        .selectFrom("sessions")
        .select("push_token")
        .where("user_id", "=", userId)
        .where("id", "<>", sessionId)
        .where("push_token", "is not", null)
        .orderBy("refreshed_at", "desc")
        .limit(1),
    }))
    .where("id", "=", userId)
    .where("device_id", "=", token)
    .execute();
}

/**
 * Registers this browser's push token for the session's user and answers it;
 * an empty token forgets the browser's registration (answers null). A token
 * belongs to one browser, so whoever held it before, another account or an
 * older session of this one, no longer reaches it.
 */
export async function registerPushToken(
  db: Db,
  session: { id: string; userId: string },
  token: string | null | undefined,
): Promise<string | null> {
  const value = token?.trim() || null;
  if (value !== null && value.length > MAX_PUSH_TOKEN_LENGTH) {
    throw new ServiceError(INVALID_PUSH_TOKEN);
  }
  await inTransaction(db, async (db) => {
    if (value === null) {
      await forgetSessionPush(db, session.id);
      return;
    }
    await db
      .updateTable("sessions")
      .set({ push_token: null })
      .where("push_token", "=", value)
      .where("id", "<>", session.id)
      .execute();
    await db
      .updateTable("users")
      .set({ device_id: null })
      .where("device_id", "=", value)
      .where("id", "<>", session.userId)
      .execute();
    await db
      .updateTable("sessions")
      .set({ push_token: value })
      .where("id", "=", session.id)
      .execute();
    await db
      .updateTable("users")
      .set({ device_id: value })
      .where("id", "=", session.userId)
      .execute();
  });
  return value;
}

/** Takes a session's push token away from its user, before the session ends. */
export async function forgetSessionPush(db: Db, sessionId: string): Promise<void> {
  const row = await db
    .selectFrom("sessions")
    .select(["user_id as userId", "push_token as token"])
    .where("id", "=", sessionId)
    .executeTakeFirst();
  const token = row?.token;
  if (!row || !token) return;
  await inTransaction(db, async (db) => {
    await db
      .updateTable("sessions")
      .set({ push_token: null })
      .where("id", "=", sessionId)
      .execute();
    await dropDevice(db, row.userId, sessionId, token);
  });
}
