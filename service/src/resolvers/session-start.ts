import { clearedCookies } from "../auth/cookies.js";
import type { ServiceContext } from "../context.js";
import { removeAccount as deleteAccount } from "../domain/session/account-removal.js";
import { registerPushToken } from "../domain/session/push-tokens.js";
import { publishTeamChange } from "../domain/teams/events.js";
import { notFound } from "../errors.js";
import { cookieJar } from "./session.js";
import type { RootResolvers } from "./types.js";

async function setIdbrowser(_: unknown, args: { token?: string | null }, context: ServiceContext) {
  const { userId, sessionId } = await context.access.viewer();
  return await registerPushToken(context.db, { id: sessionId, userId }, args.token);
}

async function removeAccount(_: unknown, _args: Record<string, never>, context: ServiceContext) {
  const { db, events, sockets } = context;
  const { userId } = await context.access.viewer();
  // Only over HTTP, where the cookies can be cleared with the account.
  const jar = cookieJar(context);
  const removed = await deleteAccount(db, userId);
  if (!removed) throw notFound("User");
  jar.set(clearedCookies(context.secureCookies));
  for (const sessionId of removed.sessionIds) sockets.closeSession(sessionId);
  for (const teamId of removed.sharedTeams) await publishTeamChange(db, events, teamId, [userId]);
  return true;
}

export const sessionStartResolvers: RootResolvers = {
  Mutation: { setIdbrowser, removeAccount },
};
