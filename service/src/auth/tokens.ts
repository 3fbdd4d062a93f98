import { createHash, createHmac, randomBytes } from "node:crypto";

/** A fresh bearer secret: 256 random bits, URL-safe. */
export function newToken(): string {
  return randomBytes(32).toString("base64url");
}

/** Tokens are kept only as this digest, so a copy of the database opens no session. */
export function tokenDigest(token: string): string {
  return createHash("sha256").update(token, "utf8").digest("hex");
}

/**
 * The WebSocket access token of one generation of a session, derived from the
 * session's own secret: whoever presents the session cookie can be given the
 * current token again, while the database keeps only digests of both.
 */
export function wsTokenOf(sessionToken: string, generation: number): string {
  return createHmac("sha256", sessionToken)
    .update(`ws-access-token:${generation}`, "utf8")
    .digest("base64url");
}
