import { newToken, tokenDigest } from "../../auth/tokens.js";
import type { Db } from "../../db/open.js";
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
export function issueAccountToken(
  db: Db,
  userId: string,
  purpose: TokenPurpose,
  options: { invitationId?: string | null; now?: Date } = {},
): string {
  const now = options.now ?? new Date();
  const token = newToken();
  db.transaction(() => {
    db.prepare(
      `UPDATE account_tokens SET expires_at = @now
       WHERE user_id = @user AND purpose = @purpose AND used_at IS NULL AND expires_at > @now`,
    ).run({ now: now.toISOString(), user: userId, purpose });
    db.prepare(
      `INSERT INTO account_tokens (id, user_id, purpose, token_hash, invitation_id, created_at,
         expires_at) VALUES (?, ?, ?, ?, ?, ?, ?)`,
    ).run(
      newId(),
      userId,
      purpose,
      tokenDigest(token),
      options.invitationId ?? null,
      now.toISOString(),
      new Date(now.getTime() + TOKEN_LIFETIMES_MS[purpose]).toISOString(),
    );
  })();
  return token;
}

export type TokenCheck =
  | { ok: true; id: string; invitationId: string | null }
  | { ok: false; reason: "unknown" | "used" | "expired" };

interface TokenRow {
  id: string;
  invitationId: string | null;
  expiresAt: string;
  usedAt: string | null;
}

/** Checks a link's secret for one user and purpose without using it up. */
export function checkAccountToken(
  db: Db,
  userId: string,
  purpose: TokenPurpose,
  token: string,
  now = new Date(),
): TokenCheck {
  if (!token) return { ok: false, reason: "unknown" };
  const row = db
    .prepare(
      `SELECT id, invitation_id AS invitationId, expires_at AS expiresAt, used_at AS usedAt
       FROM account_tokens WHERE token_hash = ? AND user_id = ? AND purpose = ?`,
    )
    .get(tokenDigest(token), userId, purpose) as TokenRow | undefined;
  if (!row) return { ok: false, reason: "unknown" };
  if (row.usedAt) return { ok: false, reason: "used" };
  if (row.expiresAt <= now.toISOString()) return { ok: false, reason: "expired" };
  return { ok: true, id: row.id, invitationId: row.invitationId };
}

/** Marks a secret used; false when another request used it first. */
export function spendAccountToken(db: Db, tokenId: string, now = new Date()): boolean {
  return (
    db
      .prepare("UPDATE account_tokens SET used_at = ? WHERE id = ? AND used_at IS NULL")
      .run(now.toISOString(), tokenId).changes === 1
  );
}
