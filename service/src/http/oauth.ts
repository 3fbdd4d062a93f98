import type { IncomingMessage, ServerResponse } from "node:http";
import { serialize } from "cookie";
import { readCookies } from "../auth/cookies.js";
import { openSession } from "../auth/sign-in.js";
import { newToken, tokenDigest } from "../auth/tokens.js";
import type { ServiceParts } from "../context.js";
import { accountForIdentity } from "../domain/accounts/provider-accounts.js";
import { enterSpaceOnSignIn } from "../domain/invitations/invitations.js";
import { readBody } from "./body.js";
import { HttpError } from "./errors.js";
import { escapeHtml, redirect, sendHtml } from "./html.js";
import { decodeHandOff, isPhone, returnAddress, type HandOff } from "../oauth/hand-off.js";
import {
  STAND_IN_PREFIX,
  type ProviderId,
  type SignInProvider,
  type StandInProvider,
} from "../oauth/providers.js";

const OAUTH_PATH = /^\/api\/oauth\/(google|apple)\/(start|callback)$/;
const STAND_IN_PATH = /^\/dev\/sign-in\/(google|apple)$/;
const NONCE_COOKIE = "oauth_nonce";
const REQUEST_LIFETIME_MS = 10 * 60 * 1000;
const FORM_LIMIT = 16 * 1024;

export function isOAuthPath(pathname: string): boolean {
  return OAUTH_PATH.test(pathname) || STAND_IN_PATH.test(pathname);
}

function nonceCookie(value: string, maxAge: number, secure: boolean): string {
  // Lax: the provider returns the browser with a top-level GET, which carries it.
  return serialize(NONCE_COOKIE, value, {
    path: "/api/oauth/",
    httpOnly: true,
    sameSite: "lax",
    secure,
    maxAge,
  });
}

function failure(res: ServerResponse, status: number, message: string): void {
  sendHtml(
    res,
    status,
    "Sign-in failed",
    `<h1>Sign-in failed</h1><p>${escapeHtml(message)}</p><p><a class="button" href="/signin">Back to Sign In</a></p>`,
  );
}

/**
 * Sign-in through Google or Apple. `start` checks the client's hand-off state
 * (its return address must be on one of the client's origins), binds the
 * attempt to this browser with an HttpOnly nonce cookie and sends the browser
 * to the provider with a fresh handle as `state`. `callback` accepts the
 * handle only once, before it expires and from the browser holding the nonce,
 * then signs in and returns the browser to the client.
 */
export class OAuthEndpoints {
  constructor(
    private readonly parts: ServiceParts,
    private readonly providers: ReadonlyMap<ProviderId, SignInProvider>,
    private readonly standIns: ReadonlyMap<ProviderId, StandInProvider>,
    private readonly isClientOrigin: (origin: string, req: IncomingMessage) => boolean,
  ) {}

  async handle(req: IncomingMessage, res: ServerResponse, url: URL): Promise<void> {
    const standIn = STAND_IN_PATH.exec(url.pathname);
    if (standIn) return this.standInPage(req, res, url, standIn[1] as ProviderId);
    const match = OAUTH_PATH.exec(url.pathname);
    if (!match) throw new HttpError(404, "Not found");
    if (req.method !== "GET" && req.method !== "HEAD") {
      throw new HttpError(405, "Method not allowed", { Allow: "GET, HEAD" });
    }
    const provider = this.providers.get(match[1] as ProviderId);
    if (!provider) {
      const label = match[1] === "google" ? "Google" : "Apple";
      return failure(res, 503, `Signing in with ${label} is not set up on this service.`);
    }
    return match[2] === "start"
      ? this.start(req, res, url, provider)
      : this.callback(req, res, url, provider);
  }

  private async start(
    req: IncomingMessage,
    res: ServerResponse,
    url: URL,
    provider: SignInProvider,
  ) {
    const decoded = decodeHandOff(url.searchParams.get("state"), (origin) =>
      this.isClientOrigin(origin, req),
    );
    if (!decoded.ok) return failure(res, 400, "This sign-in link is not valid.");
    const handle = newToken();
    const nonce = newToken();
    const now = new Date();
    await this.parts.db
      .insertInto("oauth_requests")
      .values({
        id: tokenDigest(handle),
        provider: provider.id,
        nonce_hash: tokenDigest(nonce),
        hand_off: JSON.stringify(decoded.handOff),
        created_at: now.toISOString(),
        expires_at: new Date(now.getTime() + REQUEST_LIFETIME_MS).toISOString(),
      })
      .execute();
    await this.parts.db
      .deleteFrom("oauth_requests")
      .where("expires_at", "<=", now.toISOString())
      .execute();
    redirect(res, provider.authorizeUrl(handle, `/api/oauth/${provider.id}/callback`), {
      "Set-Cookie": nonceCookie(nonce, REQUEST_LIFETIME_MS / 1000, this.parts.secureCookies),
    });
  }

  /** The hand-off of an attempt this browser started, used up by this call. */
  private async takeRequest(
    req: IncomingMessage,
    provider: SignInProvider,
    handle: string | null,
  ): Promise<HandOff | null> {
    if (!handle) return null;
    const row = await this.parts.db
      .selectFrom("oauth_requests")
      .select([
        "id",
        "nonce_hash as nonceHash",
        "hand_off as handOff",
        "expires_at as expiresAt",
        "used_at as usedAt",
      ])
      .where("id", "=", tokenDigest(handle))
      .where("provider", "=", provider.id)
      .executeTakeFirst();
    const nonce = readCookies(req.headers.cookie)[NONCE_COOKIE];
    const now = new Date().toISOString();
    if (!row || !nonce || tokenDigest(nonce) !== row.nonceHash) return null;
    if (row.usedAt || row.expiresAt <= now) return null;
    const taken = await this.parts.db
      .updateTable("oauth_requests")
      .set({ used_at: now })
      .where("id", "=", row.id)
      .where("used_at", "is", null)
      .executeTakeFirst();
    return Number(taken.numUpdatedRows) === 1 ? (JSON.parse(row.handOff) as HandOff) : null;
  }

  private async callback(
    req: IncomingMessage,
    res: ServerResponse,
    url: URL,
    provider: SignInProvider,
  ) {
    const handOff = await this.takeRequest(req, provider, url.searchParams.get("state"));
    const clearNonce = nonceCookie("", 0, this.parts.secureCookies);
    if (!handOff) {
      return failure(
        res,
        400,
        "This sign-in expired or was started in another browser. Please start again.",
      );
    }
    const code = url.searchParams.get("code");
    const identity = code ? await provider.exchange(code) : null;
    if (!identity) {
      // Cancelled at the provider: back to the sign-in page with the query it left.
      const back = new URL("/signin", handOff.redirectUri);
      for (const [key, value] of Object.entries(handOff.queryParams))
        back.searchParams.set(key, value);
      return redirect(res, back.toString(), { "Set-Cookie": clearNonce });
    }
    const { db } = this.parts;
    const userId = await accountForIdentity(db, identity, provider.id);
    if (handOff.project)
      await enterSpaceOnSignIn(db, { id: userId, email: identity.email }, handOff.project);
    const session = await openSession(this.parts, userId);
    const target = returnAddress(
      handOff,
      isPhone(handOff.platform) ? { token: session.wsToken, email: identity.email } : undefined,
    );
    redirect(res, target, { "Set-Cookie": [...session.cookies, clearNonce] });
  }

  /** The stand-in provider: pick an account, come back with a code. */
  private async standInPage(req: IncomingMessage, res: ServerResponse, url: URL, id: ProviderId) {
    const provider = this.standIns.get(id);
    if (!provider) throw new HttpError(404, "Not found");
    if (req.method === "POST") {
      const form = new URLSearchParams((await readBody(req, FORM_LIMIT)).toString("utf8"));
      const state = form.get("state") ?? "";
      const callback = new URL(`/api/oauth/${id}/callback`, "http://service");
      callback.searchParams.set("state", state);
      const account = await this.parts.db
        .selectFrom("users")
        .select(["email", "firstname", "lastname"])
        .where("email", "=", form.get("email") ?? "")
        .where("is_auth", "=", 1)
        .executeTakeFirst();
      if (account) callback.searchParams.set("code", await provider.issueCode(account));
      else callback.searchParams.set("error", "access_denied");
      return redirect(res, `${callback.pathname}${callback.search}`);
    }
    if (req.method !== "GET" && req.method !== "HEAD") {
      throw new HttpError(405, "Method not allowed", { Allow: "GET, HEAD, POST" });
    }
    const state = url.searchParams.get("state") ?? "";
    const accounts = await this.parts.db
      .selectFrom("users")
      .select(["email", "firstname", "lastname"])
      .where("is_auth", "=", 1)
      .orderBy("created_at")
      .orderBy("email")
      .limit(50)
      .execute();
    const choices = accounts
      .map(
        (account) => `<form method="post" action="${STAND_IN_PREFIX}${id}" class="card">
<input type="hidden" name="state" value="${escapeHtml(state)}">
<input type="hidden" name="email" value="${escapeHtml(account.email)}">
<strong>${escapeHtml(`${account.firstname} ${account.lastname}`.trim())}</strong>
<div class="muted">${escapeHtml(account.email)}</div>
<p><button type="submit">Continue as ${escapeHtml(account.firstname || account.email)}</button></p></form>`,
      )
      .join("");
    sendHtml(
      res,
      200,
      `Sign in with ${provider.label}`,
      `<h1>Sign in with ${escapeHtml(provider.label)}</h1>
<p class="muted">Local stand-in for ${escapeHtml(provider.label)}: choose the account to continue with.</p>
${choices || '<p class="muted">No confirmed accounts yet.</p>'}
<form method="post" action="${STAND_IN_PREFIX}${id}"><input type="hidden" name="state" value="${escapeHtml(state)}">
<button type="submit" class="secondary">Cancel</button></form>`,
    );
  }
}
