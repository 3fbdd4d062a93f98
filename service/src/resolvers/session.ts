import { clearedCookies } from "../auth/cookies.js";
import { verifyPassword } from "../auth/passwords.js";
import { endSession, isRefreshable, refreshSession } from "../auth/sessions.js";
import { authResult, openSession, sessionCookieLines } from "../auth/sign-in.js";
import type { ServiceContext } from "../context.js";
import { accountByEmail } from "../domain/accounts/accounts.js";
import { enterSpaceOnSignIn } from "../domain/invitations/invitations.js";
import { forgetSessionPush, registerPushToken } from "../domain/session/push-tokens.js";
import { settleCurrentTeam } from "../domain/users/current-team.js";
import { Messages, ServiceError } from "../errors.js";
import type { RootResolvers } from "./types.js";

export function cookieJar(context: ServiceContext) {
  if (!context.cookies) throw new ServiceError("Sign in over HTTP");
  return context.cookies;
}

const SOCIAL_LOGINS: Record<string, string> = { google: "Google", apple: "Apple" };

async function login(
  _: unknown,
  args: { email: string; password?: string | null; project?: string | null },
  context: ServiceContext,
) {
  const { db } = context;
  const jar = cookieJar(context);
  const candidate = await accountByEmail(db, args.email);
  if (!candidate) throw new ServiceError(Messages.noSuchUser, "UNAUTHENTICATED");
  if (!candidate.passwordHash) {
    const provider = candidate.login ? SOCIAL_LOGINS[candidate.login] : undefined;
    if (provider)
      throw new ServiceError(`This account signs in with ${provider}`, "UNAUTHENTICATED");
    throw new ServiceError(Messages.wrongPassword, "UNAUTHENTICATED");
  }
  if (!args.password || !(await verifyPassword(args.password, candidate.passwordHash))) {
    throw new ServiceError(Messages.wrongPassword, "UNAUTHENTICATED");
  }
  // The password is right; only then say that the address still needs confirming.
  if (!candidate.isAuth) throw new ServiceError(Messages.verifyFirst, "UNAUTHENTICATED");

  if (args.project) await enterSpaceOnSignIn(db, candidate, args.project);
  await settleCurrentTeam(db, candidate.id);

  const session = await openSession(context, candidate.id);
  jar.set(session.cookies);
  // The token answers the mobile hand-off; browsers use the cookies.
  return await authResult(context, candidate.id, session.wsToken);
}

async function refreshToken(_: unknown, _args: Record<string, never>, context: ServiceContext) {
  const { db, access, presented } = context;
  const jar = cookieJar(context);
  const state = access.session;
  if ((state.kind !== "valid" && state.kind !== "expired") || !presented.sessionToken) {
    throw new ServiceError(Messages.invalidRefreshToken, "UNAUTHENTICATED");
  }
  if (!isRefreshable(state.session)) {
    await endSession(db, state.session.id);
    context.sockets.closeSession(state.session.id);
    throw new ServiceError(Messages.invalidRefreshToken, "UNAUTHENTICATED");
  }
  const { session, wsToken } = await refreshSession(
    db,
    state.session,
    presented.sessionToken,
    context.lifetimes,
  );
  jar.set(await sessionCookieLines(context, session, presented.sessionToken, wsToken));
  return await authResult(context, session.userId, wsToken);
}

async function logout(_: unknown, _args: Record<string, never>, context: ServiceContext) {
  const state = context.access.session;
  if (state.kind === "valid" || state.kind === "expired") {
    // A signed-out browser no longer receives the user's notifications.
    await forgetSessionPush(context.db, state.session.id);
    await endSession(context.db, state.session.id);
    context.sockets.closeSession(state.session.id);
  }
  cookieJar(context).set(clearedCookies(context.secureCookies));
  return true;
}

async function setIdbrowser(_: unknown, args: { token?: string | null }, context: ServiceContext) {
  const { userId, sessionId } = await context.access.viewer();
  return await registerPushToken(context.db, { id: sessionId, userId }, args.token);
}

export const sessionResolvers: RootResolvers = {
  Mutation: { login, refreshToken, logout, setIdbrowser },
};
