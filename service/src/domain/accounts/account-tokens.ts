import { newToken, tokenDigest } from "../../auth/tokens.js";
import { inTransaction, type Db } from "../../db/database.js";
import { newId } from "../ids.js";

export type TokenPurpose = "verify" | "reset";

export const TOKEN_LIFETIMES_MS: Record<TokenPurpose, number> = {
  verify: 48 * 60 * 60 * 1000,
  reset: 60 * 60 * 1000,
};

/**
 * Issues the secret of a verification or reset link. Earlier open secrets of
 * the same purpose stop working: only the newest mail's link does.
 */
export async function issueAccountToken(
  db: Db,
  userId: string,
  purpose: TokenPurpose,
  options: { invitationId?: string | null; now?: Date } = {},
): Promise<string> {
  const now = options.now ?? new Date();
  const at = now.toISOString();
  const token = newToken();
  await inTransaction(db, async (db) => {
    await db
      .updateTable("account_tokens")
      .set({ expires_at: at })
      .where("user_id", "=", userId)
      .where("purpose", "=", purpose)
      .where("used_at", "is", null)
      .where("expires_at", ">", at)
      .execute();
    await db
      .insertInto("account_tokens")
      .values({
        id: newId(),
        user_id: userId,
        purpose,
        token_hash: tokenDigest(token),
        invitation_id: options.invitationId ?? null,
        created_at: at,
        expires_at: new Date(now.getTime() + TOKEN_LIFETIMES_MS[purpose]).toISOString(),
      })
      .execute();
  });
  return token;
}

export type TokenCheck =
  | { ok: true; id: string; invitationId: string | null }
  | { ok: false; reason: "unknown" | "used" | "expired" };

/** Checks a link's secret for one user and purpose without using it up. */
export async function checkAccountToken(
  db: Db,
  userId: string,
  purpose: TokenPurpose,
  token: string,
  now = new Date(),
): Promise<TokenCheck> {
  if (!token) return { ok: false, reason: "unknown" };
  const row = await db
    .selectFrom("account_tokens")
    .select(["id", "invitation_id as invitationId", "expires_at as expiresAt", "used_at as usedAt"])
    .where("token_hash", "=", tokenDigest(token))
    .where("user_id", "=", userId)
    .where("purpose", "=", purpose)
    .executeTakeFirst();
  if (!row) return { ok: false, reason: "unknown" };
  if (row.usedAt) return { ok: false, reason: "used" };
  if (row.expiresAt <= now.toISOString()) return { ok: false, reason: "expired" };
  return { ok: true, id: row.id, invitationId: row.invitationId };
}

/** Marks a secret used; false when another request used it first. */
export async function spendAccountToken(
  db: Db,
  tokenId: string,
  now = new Date(),
): Promise<boolean> {
  const result = await db
    .updateTable("account_tokens")
    .set({ used_at: now.toISOString() })
    .where("id", "=", tokenId)
    .where("used_at", "is", null)
    .executeTakeFirst();
  return Number(result.numUpdatedRows) === 1;
}
