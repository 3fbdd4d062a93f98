import { newToken, tokenDigest } from "../auth/tokens.js";
import type { Db } from "../db/database.js";

export type ProviderId = "google" | "apple";

/** Who the provider says signed in. */
export interface Identity {
  email: string;
  firstname: string;
  lastname: string;
}

/**
 * A sign-in provider: the browser goes to `authorizeUrl` and comes back to the
 * callback with the same `state` and a code that `exchange` turns into an identity.
 */
export interface SignInProvider {
  readonly id: ProviderId;
  readonly label: string;
  authorizeUrl(state: string, callbackPath: string): string;
  exchange(code: string): Promise<Identity | null>;
}

const CODE_LIFETIME_MS = 2 * 60 * 1000;

/**
 * The local stand-in for Google and Apple: a page of the service itself where
 * one picks an account. Codes are single-use and short-lived, as a real
 * provider's are, and kept (as digests) in the database, so that any service
 * instance can take a code another one issued. Mounted only in test mode or
 * with DEV_SIGN_IN=1.
 */
export class StandInProvider implements SignInProvider {
  constructor(
    readonly id: ProviderId,
    readonly label: string,
    private readonly db: Db,
  ) {}

  authorizeUrl(state: string): string {
    return `${STAND_IN_PREFIX}${this.id}?${new URLSearchParams({ state })}`;
  }

  async issueCode(identity: Identity, now = Date.now()): Promise<string> {
    const code = newToken();
    await this.db
      .deleteFrom("oauth_stand_in_codes")
      .where("expires_at", "<=", new Date(now).toISOString())
      .execute();
    await this.db
      .insertInto("oauth_stand_in_codes")
      .values({
        code_hash: tokenDigest(code),
        provider: this.id,
        identity: JSON.stringify(identity),
        expires_at: new Date(now + CODE_LIFETIME_MS).toISOString(),
      })
      .execute();
    return code;
  }

  async exchange(code: string, now = Date.now()): Promise<Identity | null> {
    // Taken and removed in one statement: a code works once, on whichever instance.
    const entry = await this.db
      .deleteFrom("oauth_stand_in_codes")
      .where("code_hash", "=", tokenDigest(code))
      .where("provider", "=", this.id)
      .returning(["identity", "expires_at"])
      .executeTakeFirst();
    return entry && entry.expires_at > new Date(now).toISOString()
      ? (JSON.parse(entry.identity) as Identity)
      : null;
  }
}

export const STAND_IN_PREFIX = "/dev/sign-in/";

export function standInProviders(db: Db): Map<ProviderId, StandInProvider> {
  return new Map([
    ["google", new StandInProvider("google", "Google", db)],
    ["apple", new StandInProvider("apple", "Apple", db)],
  ]);
}
