import type { Db } from "../db/open.js";
import { newId } from "../domain/ids.js";
import { newToken, tokenDigest, wsTokenOf } from "./tokens.js";

/**
 * A session carries two secrets: the session token (HttpOnly cookie; it
 * authenticates HTTP calls and is the refresh credential) and the WebSocket
 * access token (readable by the client, the bearer of the subscription
 * socket). After `expiresAt` calls answer "Token expired or invalid" until the
 * client refreshes; refreshing works until `refreshExpiresAt`, and each refresh
 * pushes both out again and renews the access token.
 */
export interface SessionRow {
  id: string;
  userId: string;
  wsTokenHash: string;
  expiresAt: string;
  refreshExpiresAt: string;
  /** Generation of the current access token (0: issued before tokens were derived). */
  wsGeneration: number;
  /** When the current access token was issued. */
  wsRotatedAt: string | null;
}

export interface SessionLifetimes {
  accessMs: number;
  refreshMs: number;
}

export const DEFAULT_LIFETIMES: SessionLifetimes = {
  accessMs: 24 * 60 * 60 * 1000,
  refreshMs: 30 * 24 * 60 * 60 * 1000,
};

/**
 * How long a replaced access token keeps opening sockets, and how long after a
 * renewal further refreshes answer the same new token instead of another one:
 * refreshes racing from one page all leave the same cookie behind.
 */
export const ACCESS_TOKEN_GRACE_MS = 60 * 1000;

export interface IssuedSession {
  session: SessionRow;
  token: string;
  wsToken: string;
}

export type SessionState =
  | { kind: "none" }
  | { kind: "invalid" }
  | { kind: "expired"; session: SessionRow }
  | { kind: "valid"; session: SessionRow };

const COLUMNS = `id, user_id AS userId, ws_token_hash AS wsTokenHash,
  expires_at AS expiresAt, refresh_expires_at AS refreshExpiresAt,
  ws_generation AS wsGeneration, ws_rotated_at AS wsRotatedAt`;

function plus(now: Date, ms: number): string {
  return new Date(now.getTime() + ms).toISOString();
}

export function createSession(
  db: Db,
  userId: string,
  lifetimes: SessionLifetimes,
  now = new Date(),
): IssuedSession {
  const token = newToken();
  const wsToken = wsTokenOf(token, 1);
  const at = now.toISOString();
  const session: SessionRow = {
    id: newId(),
    userId,
    wsTokenHash: tokenDigest(wsToken),
    expiresAt: plus(now, lifetimes.accessMs),
    refreshExpiresAt: plus(now, lifetimes.refreshMs),
    wsGeneration: 1,
    wsRotatedAt: at,
  };
  db.prepare(
    `INSERT INTO sessions (id, user_id, token_hash, ws_token_hash, created_at, refreshed_at,
       expires_at, refresh_expires_at, ws_generation, ws_rotated_at)
     VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`,
  ).run(
    session.id,
    userId,
    tokenDigest(token),
    session.wsTokenHash,
    at,
    at,
    session.expiresAt,
    session.refreshExpiresAt,
    session.wsGeneration,
    at,
  );
  return { session, token, wsToken };
}

function classify(row: SessionRow | undefined, now: Date): SessionState {
  if (!row) return { kind: "invalid" };
  return row.expiresAt > now.toISOString()
    ? { kind: "valid", session: row }
    : { kind: "expired", session: row };
}

/** The state of the session named by the HttpOnly session cookie. */
export function sessionByToken(db: Db, token: string | undefined, now = new Date()): SessionState {
  if (!token) return { kind: "none" };
  const row = db
    .prepare(`SELECT ${COLUMNS} FROM sessions WHERE token_hash = ?`)
    .get(tokenDigest(token)) as SessionRow | undefined;
  return classify(row, now);
}

/**
 * The state of the session named by a WebSocket access token: the current one,
 * or the one it replaced while its grace period lasts.
 */
export function sessionByWsToken(
  db: Db,
  wsToken: string | undefined,
  now = new Date(),
): SessionState {
  if (!wsToken) return { kind: "none" };
  const row = db
    .prepare(
      `SELECT ${COLUMNS} FROM sessions
       WHERE ws_token_hash = @hash OR (prev_ws_token_hash = @hash AND prev_ws_valid_until > @now)`,
    )
    .get({ hash: tokenDigest(wsToken), now: now.toISOString() }) as SessionRow | undefined;
  return classify(row, now);
}

/** The state of a session by id, for a socket that authenticated earlier. */
export function sessionById(db: Db, sessionId: string, now = new Date()): SessionState {
  const row = db.prepare(`SELECT ${COLUMNS} FROM sessions WHERE id = ?`).get(sessionId) as
    SessionRow | undefined;
  return classify(row, now);
}

export function isRefreshable(session: SessionRow, now = new Date()): boolean {
  return session.refreshExpiresAt > now.toISOString();
}

/**
 * Extends a session and renews its access token. The session token is the
 * refresh credential and stays the same, so refreshes racing from one page all
 * succeed; within the grace period after a renewal they answer the token that
 * renewal issued, so whichever answer the browser stores last, its cookie
 * holds the current token. The replaced token still opens sockets for the
 * grace period.
 */
export function refreshSession(
  db: Db,
  session: SessionRow,
  sessionToken: string,
  lifetimes: SessionLifetimes,
  now = new Date(),
): { session: SessionRow; wsToken: string } {
  const current = wsTokenOf(sessionToken, session.wsGeneration);
  const renewedJustNow =
    session.wsRotatedAt !== null &&
    now.getTime() - Date.parse(session.wsRotatedAt) < ACCESS_TOKEN_GRACE_MS &&
    tokenDigest(current) === session.wsTokenHash;
  const generation = renewedJustNow ? session.wsGeneration : session.wsGeneration + 1;
  const wsToken = renewedJustNow ? current : wsTokenOf(sessionToken, generation);
  const next: SessionRow = {
    ...session,
    wsTokenHash: tokenDigest(wsToken),
    expiresAt: plus(now, lifetimes.accessMs),
    refreshExpiresAt: plus(now, lifetimes.refreshMs),
    wsGeneration: generation,
    wsRotatedAt: renewedJustNow ? session.wsRotatedAt : now.toISOString(),
  };
  const at = now.toISOString();
  if (renewedJustNow) {
    db.prepare(
      `UPDATE sessions SET refreshed_at = ?, expires_at = ?, refresh_expires_at = ? WHERE id = ?`,
    ).run(at, next.expiresAt, next.refreshExpiresAt, session.id);
  } else {
    db.prepare(
      `UPDATE sessions SET ws_token_hash = ?, ws_generation = ?, ws_rotated_at = ?,
         prev_ws_token_hash = ws_token_hash, prev_ws_valid_until = ?,
         refreshed_at = ?, expires_at = ?, refresh_expires_at = ?
       WHERE id = ?`,
    ).run(
      next.wsTokenHash,
      generation,
      at,
      plus(now, ACCESS_TOKEN_GRACE_MS),
      at,
      next.expiresAt,
      next.refreshExpiresAt,
      session.id,
    );
  }
  return { session: next, wsToken };
}

export function endSession(db: Db, sessionId: string): void {
  db.prepare("DELETE FROM sessions WHERE id = ?").run(sessionId);
}

/** Drops sessions that can no longer be refreshed. */
export function pruneSessions(db: Db, now = new Date()): void {
  db.prepare("DELETE FROM sessions WHERE refresh_expires_at <= ?").run(now.toISOString());
}

/** Test hook: make a session expired now, optionally beyond refreshing too. */
export function expireSession(
  db: Db,
  sessionId: string,
  alsoRefresh: boolean,
  now = new Date(),
): void {
  const past = new Date(now.getTime() - 1000).toISOString();
  // The access token is as old as the session now claims: the next refresh renews it.
  const issued = new Date(now.getTime() - ACCESS_TOKEN_GRACE_MS - 1000).toISOString();
  db.prepare(
    `UPDATE sessions SET expires_at = @past, ws_rotated_at = MIN(ws_rotated_at, @issued),
       refresh_expires_at = CASE WHEN @also THEN @past ELSE refresh_expires_at END
     WHERE id = @id`,
  ).run({ past, issued, also: alsoRefresh ? 1 : 0, id: sessionId });
}

/** True while a session exists and can still be refreshed. */
export function sessionAlive(db: Db, sessionId: string, now = new Date()): boolean {
  return (
    db
      .prepare("SELECT 1 FROM sessions WHERE id = ? AND refresh_expires_at > ?")
      .get(sessionId, now.toISOString()) !== undefined
  );
}
