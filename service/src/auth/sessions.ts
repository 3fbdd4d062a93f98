import { sql } from "kysely";
import type { Db } from "../db/database.js";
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

function selectSessions(db: Db) {
  return db
    .selectFrom("sessions")
    .select([
      "id",
      "user_id as userId",
      "ws_token_hash as wsTokenHash",
      "expires_at as expiresAt",
      "refresh_expires_at as refreshExpiresAt",
      "ws_generation as wsGeneration",
      "ws_rotated_at as wsRotatedAt",
    ]);
}

function plus(now: Date, ms: number): string {
  return new Date(now.getTime() + ms).toISOString();
}

export async function createSession(
  db: Db,
  userId: string,
  lifetimes: SessionLifetimes,
  now = new Date(),
): Promise<IssuedSession> {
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
  await db
    .insertInto("sessions")
    .values({
      id: session.id,
      user_id: userId,
      token_hash: tokenDigest(token),
      ws_token_hash: session.wsTokenHash,
      created_at: at,
      refreshed_at: at,
      expires_at: session.expiresAt,
      refresh_expires_at: session.refreshExpiresAt,
      ws_generation: session.wsGeneration,
      ws_rotated_at: at,
    })
    .execute();
  return { session, token, wsToken };
}

function classify(row: SessionRow | undefined, now: Date): SessionState {
  if (!row) return { kind: "invalid" };
  return row.expiresAt > now.toISOString()
    ? { kind: "valid", session: row }
    : { kind: "expired", session: row };
}

/** The state of the session named by the HttpOnly session cookie. */
export async function sessionByToken(
  db: Db,
  token: string | undefined,
  now = new Date(),
): Promise<SessionState> {
  if (!token) return { kind: "none" };
  const row = await selectSessions(db)
    .where("token_hash", "=", tokenDigest(token))
    .executeTakeFirst();
  return classify(row, now);
}

/**
 * The state of the session named by a WebSocket access token: the current one,
 * or the one it replaced while its grace period lasts.
 */
export async function sessionByWsToken(
  db: Db,
  wsToken: string | undefined,
  now = new Date(),
): Promise<SessionState> {
  if (!wsToken) return { kind: "none" };
  const hash = tokenDigest(wsToken);
  const row = await selectSessions(db)
    .where((eb) =>
      eb.or([
        eb("ws_token_hash", "=", hash),
        eb.and([
          eb("prev_ws_token_hash", "=", hash),
          eb("prev_ws_valid_until", ">", now.toISOString()),
        ]),
      ]),
    )
    .executeTakeFirst();
  return classify(row, now);
}

/** The state of a session by id, for a socket that authenticated earlier. */
export async function sessionById(
  db: Db,
  sessionId: string,
  now = new Date(),
): Promise<SessionState> {
  const row = await selectSessions(db).where("id", "=", sessionId).executeTakeFirst();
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
export async function refreshSession(
  db: Db,
  session: SessionRow,
  sessionToken: string,
  lifetimes: SessionLifetimes,
  now = new Date(),
): Promise<{ session: SessionRow; wsToken: string }> {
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
  const extended = {
    refreshed_at: at,
    expires_at: next.expiresAt,
    refresh_expires_at: next.refreshExpiresAt,
  };
  if (renewedJustNow) {
    await db.updateTable("sessions").set(extended).where("id", "=", session.id).execute();
  } else {
    await db
      .updateTable("sessions")
      .set((eb) => ({
        ...extended,
        ws_token_hash: next.wsTokenHash,
        ws_generation: generation,
        ws_rotated_at: at,
        prev_ws_token_hash: eb.ref("ws_token_hash"),
        prev_ws_valid_until: plus(now, ACCESS_TOKEN_GRACE_MS),
      }))
      .where("id", "=", session.id)
      .execute();
  }
  return { session: next, wsToken };
}

export async function endSession(db: Db, sessionId: string): Promise<void> {
  await db.deleteFrom("sessions").where("id", "=", sessionId).execute();
}

/** Drops sessions that can no longer be refreshed. */
export async function pruneSessions(db: Db, now = new Date()): Promise<void> {
  await db.deleteFrom("sessions").where("refresh_expires_at", "<=", now.toISOString()).execute();
}

/** Test hook: make a session expired now, optionally beyond refreshing too. */
export async function expireSession(
  db: Db,
  sessionId: string,
  alsoRefresh: boolean,
  now = new Date(),
): Promise<void> {
  const past = new Date(now.getTime() - 1000).toISOString();
  // The access token is as old as the session now claims: the next refresh renews it.
  const issued = new Date(now.getTime() - ACCESS_TOKEN_GRACE_MS - 1000).toISOString();
  await db
    .updateTable("sessions")
    .set({
      expires_at: past,
      // The earlier of the two; a missing time stays missing.
      ws_rotated_at: sql<string | null>`CASE WHEN ws_rotated_at IS NULL OR ws_rotated_at < ${issued}
        THEN ws_rotated_at ELSE CAST(${issued} AS TEXT) END`,
      ...(alsoRefresh ? { refresh_expires_at: past } : {}),
    })
    .where("id", "=", sessionId)
    .execute();
}

/** True while a session exists and can still be refreshed. */
export async function sessionAlive(db: Db, sessionId: string, now = new Date()): Promise<boolean> {
  const row = await db
    .selectFrom("sessions")
    .select("id")
    .where("id", "=", sessionId)
    .where("refresh_expires_at", ">", now.toISOString())
    .executeTakeFirst();
  return row !== undefined;
}
