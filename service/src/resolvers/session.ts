import { clearedCookies, sessionCookies } from "../auth/cookies.js";
import { verifyPassword } from "../auth/passwords.js";
import {
  createSession,
  endSession,
  isRefreshable,
  pruneSessions,
  refreshSession,
  type SessionRow,
} from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { memberSpace } from "../domain/spaces/spaces.js";
import { accountOf, settleCurrentTeam } from "../domain/users/account.js";
import { cookieUserOf, findByEmail, setCurrentTeam } from "../domain/users/users.js";
import { Messages, ServiceError } from "../errors.js";
import type { RootResolvers } from "./types.js";

function cookieJar(context: ServiceContext) {
  if (!context.cookies) throw new ServiceError("Sign in over HTTP");
  return context.cookies;
}

function maxAgeSeconds(session: SessionRow): number {
  return Math.max(0, Math.floor((Date.parse(session.refreshExpiresAt) - Date.now()) / 1000));
}

function setSessionCookies(
  context: ServiceContext,
  session: SessionRow,
  token: string,
  wsToken: string,
): void {
  const user = cookieUserOf(context.db, session.userId);
  if (!user) throw new ServiceError(Messages.invalidRefreshToken, "UNAUTHENTICATED");
  cookieJar(context).set(
    sessionCookies({
      user,
      token,
      wsToken,
      maxAgeSeconds: maxAgeSeconds(session),
      secure: context.secureCookies,
    }),
  );
}

const SOCIAL_LOGINS: Record<string, string> = { google: "Google", apple: "Apple" };

async function login(
  _: unknown,
  args: { email: string; password?: string | null; project?: string | null },
  context: ServiceContext,
) {
  const { db } = context;
  cookieJar(context);
  const candidate = findByEmail(db, args.email);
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

  // Signing in from an invitation to a space one already belongs to opens
  // that space's team.
  const space = args.project ? memberSpace(db, args.project, candidate.id) : null;
  if (space) setCurrentTeam(db, candidate.id, space.teamId);
  settleCurrentTeam(db, candidate.id);

  pruneSessions(db);
  const issued = createSession(db, candidate.id, context.lifetimes);
  setSessionCookies(context, issued.session, issued.token, issued.wsToken);
  // The token answers the mobile hand-off; browsers use the cookies.
  return { token: issued.wsToken, user: accountOf(db, candidate.id) };
}

function refreshToken(_: unknown, _args: Record<string, never>, context: ServiceContext) {
  const { db, access, presented } = context;
  cookieJar(context);
  const state = access.session;
  if ((state.kind !== "valid" && state.kind !== "expired") || !presented.sessionToken) {
    throw new ServiceError(Messages.invalidRefreshToken, "UNAUTHENTICATED");
  }
  if (!isRefreshable(state.session)) {
    endSession(db, state.session.id);
    context.sockets.closeSession(state.session.id);
    throw new ServiceError(Messages.invalidRefreshToken, "UNAUTHENTICATED");
  }
  const { session, wsToken } = refreshSession(
    db,
    state.session,
    presented.sessionToken,
    context.lifetimes,
  );
  setSessionCookies(context, session, presented.sessionToken, wsToken);
  return { token: wsToken, user: accountOf(db, session.userId) };
}

function logout(_: unknown, _args: Record<string, never>, context: ServiceContext) {
  const state = context.access.session;
  if (state.kind === "valid" || state.kind === "expired") {
    endSession(context.db, state.session.id);
    context.sockets.closeSession(state.session.id);
  }
  cookieJar(context).set(clearedCookies(context.secureCookies));
  return true;
}

export const sessionResolvers: RootResolvers = {
  Mutation: { login, refreshToken, logout },
};
