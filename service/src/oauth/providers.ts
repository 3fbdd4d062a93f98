import { newToken } from "../auth/tokens.js";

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
  exchange(code: string): Identity | null;
}

const CODE_LIFETIME_MS = 2 * 60 * 1000;

/**
 * The local stand-in for Google and Apple: a page of the service itself where
 * one picks an account. Codes are single-use and short-lived, as a real
 * provider's are. Mounted only in test mode or with DEV_SIGN_IN=1.
 */
export class StandInProvider implements SignInProvider {
  private readonly codes = new Map<string, { identity: Identity; expiresAt: number }>();

  constructor(
    readonly id: ProviderId,
    readonly label: string,
  ) {}

  authorizeUrl(state: string): string {
    return `${STAND_IN_PREFIX}${this.id}?${new URLSearchParams({ state })}`;
  }

  issueCode(identity: Identity, now = Date.now()): string {
    for (const [code, entry] of this.codes) if (entry.expiresAt <= now) this.codes.delete(code);
    const code = newToken();
    this.codes.set(code, { identity, expiresAt: now + CODE_LIFETIME_MS });
    return code;
  }

  exchange(code: string, now = Date.now()): Identity | null {
    const entry = this.codes.get(code);
    this.codes.delete(code);
    return entry && entry.expiresAt > now ? entry.identity : null;
  }
}

export const STAND_IN_PREFIX = "/dev/sign-in/";

export function standInProviders(): Map<ProviderId, StandInProvider> {
  return new Map([
    ["google", new StandInProvider("google", "Google")],
    ["apple", new StandInProvider("apple", "Apple")],
  ]);
}
