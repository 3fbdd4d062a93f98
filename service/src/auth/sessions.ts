import type { Db } from "../db/open.js";
import { newId } from "../domain/ids.js";
import { newToken, tokenDigest } from "./tokens.js";

/**
 * A session carries two secrets: the session token (HttpOnly cookie, used for
 * HTTP) and the WebSocket token (readable by the client, sent as the bearer
 * of the subscription socket). After `expiresAt` calls answer "Token expired
 * or invalid" and the client refreshes; refreshing works until
 * `refreshExpiresAt`, and each refresh pushes both out again.
 */
export interface SessionRow {
  id: string;
  userId: string;
  wsTokenHash: string;
  expiresAt: string;
  refreshExpiresAt: string;
}

export interface SessionLifetimes {
  accessMs: number;
  refreshMs: number;
}

export const DEFAULT_LIFETIMES: SessionLifetimes = {
  accessMs: 24 * 60 * 60 * 1000,
  refreshMs: 30 * 24 * 60 * 60 * 1000,
};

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
  expires_at AS expiresAt, refresh_expires_at AS refreshExpiresAt`;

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
  const wsToken = newToken();
  const session: SessionRow = {
    id: newId(),
    userId,
    wsTokenHash: tokenDigest(wsToken),
    expiresAt: plus(now, lifetimes.accessMs),
    refreshExpiresAt: plus(now, lifetimes.refreshMs),
  };
  const at = now.toISOString();
  db.prepare(
    `INSERT INTO sessions (id, user_id, token_hash, ws_token_hash, created_at, refreshed_at,
       expires_at, refresh_expires_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)`,
  ).run(
    session.id,
    userId,
    tokenDigest(token),
    session.wsTokenHash,
    at,
    at,
    session.expiresAt,
    session.refreshExpiresAt,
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

/** The state of the session named by a WebSocket bearer token. */
export function sessionByWsToken(
  db: Db,
  wsToken: string | undefined,
  now = new Date(),
): SessionState {
  if (!wsToken) return { kind: "none" };
  const row = db
    .prepare(`SELECT ${COLUMNS} FROM sessions WHERE ws_token_hash = ?`)
    .get(tokenDigest(wsToken)) as SessionRow | undefined;
  return classify(row, now);
}

export function isRefreshable(session: SessionRow, now = new Date()): boolean {
  return session.refreshExpiresAt > now.toISOString();
}

/**
 * Extends a session. The session token stays the same so that two refreshes
 * racing from one page both succeed; the WebSocket token is reissued only when
 * the caller no longer holds the current one.
 */
export function refreshSession(
  db: Db,
  session: SessionRow,
  presentedWsToken: string | undefined,
  lifetimes: SessionLifetimes,
  now = new Date(),
): { session: SessionRow; wsToken: string } {
  const keepWsToken =
    presentedWsToken !== undefined && tokenDigest(presentedWsToken) === session.wsTokenHash;
  const wsToken = keepWsToken ? presentedWsToken : newToken();
  const next: SessionRow = {
    ...session,
    wsTokenHash: tokenDigest(wsToken),
    expiresAt: plus(now, lifetimes.accessMs),
    refreshExpiresAt: plus(now, lifetimes.refreshMs),
  };
  db.prepare(
    `UPDATE sessions SET ws_token_hash = ?, refreshed_at = ?, expires_at = ?, refresh_expires_at = ?
     WHERE id = ?`,
  ).run(next.wsTokenHash, now.toISOString(), next.expiresAt, next.refreshExpiresAt, session.id);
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
  db.prepare(
    `UPDATE sessions SET expires_at = ?,
       refresh_expires_at = CASE WHEN ? THEN ? ELSE refresh_expires_at END WHERE id = ?`,
  ).run(past, alsoRefresh ? 1 : 0, past, sessionId);
}

/** True while a session exists and can still be refreshed. */
export function sessionAlive(db: Db, sessionId: string, now = new Date()): boolean {
  return (
    db
      .prepare("SELECT 1 FROM sessions WHERE id = ? AND refresh_expires_at > ?")
      .get(sessionId, now.toISOString()) !== undefined
  );
}
