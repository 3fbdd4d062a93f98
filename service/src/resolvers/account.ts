import { clearedCookies } from "../auth/cookies.js";
import { hashPassword } from "../auth/passwords.js";
import { endSession } from "../auth/sessions.js";
import { authResult, openSession } from "../auth/sign-in.js";
import type { ServiceContext } from "../context.js";
import { removeAccount as deleteAccount } from "../domain/accounts/account-removal.js";
import {
  checkAccountToken,
  issueAccountToken,
  spendAccountToken,
} from "../domain/accounts/account-tokens.js";
import {
  accountByEmail,
  accountById,
  completeAccount,
  createAccount,
  emailState,
  isPendingInvitee,
  markVerified,
  setPasswordHash,
} from "../domain/accounts/accounts.js";
import { isEmail, normalizeEmail } from "../domain/accounts/email.js";
import {
  acceptInvitation,
  openInvitationById,
  openInvitationByToken,
  type Invitation,
} from "../domain/invitations/invitations.js";
import { publishTeamChange } from "../domain/teams/events.js";
import { sharesATeam } from "../domain/teams/teams.js";
import { memberUser } from "../domain/users/users.js";
import { settleCurrentTeam } from "../domain/users/current-team.js";
import { Messages, ServiceError, notFound } from "../errors.js";
import { queueMail } from "../mail/outbox.js";
import { passwordResetMail, verificationMail } from "../mail/templates.js";
import { cookieJar } from "./session.js";
import type { RootResolvers } from "./types.js";

function validEmail(raw: string): string {
  const email = normalizeEmail(raw);
  if (!isEmail(email)) throw new ServiceError(Messages.emailInvalid);
  return email;
}

function requirePassword(password: string | null | undefined): string {
  if (!password) throw new ServiceError(Messages.emptyPassword);
  return password;
}

function names(firstname: string | null | undefined, lastname: string | null | undefined) {
  const first = (firstname ?? "").trim();
  if (!first) throw new ServiceError(Messages.emptyName);
  // A one-word name arrives with the last name " ".
  return { firstname: first, lastname: (lastname ?? "").trim() };
}

async function sendVerification(
  context: ServiceContext,
  user: { id: string; email: string; firstname: string },
  invitationId: string | null,
) {
  const token = await issueAccountToken(context.db, user.id, "verify", { invitationId });
  await queueMail(
    context.db,
    verificationMail(user.email, user.firstname, context.links.verify(user.email, token)),
  );
}

/**
 * The state of an address; for a registered one, a signed-in caller who works
 * in a team with that person also gets who it is (as JSON), so an invitation
 * can show them. Nobody else learns a name or picture from an address.
 */
async function checkEmail(_: unknown, args: { email: string }, { db, access }: ServiceContext) {
  const account = await accountByEmail(db, args.email);
  const state = emailState(account);
  const viewer = await access.optionalViewer();
  if (state !== "Registered" || !account || !viewer) return state;
  if (!(await sharesATeam(db, viewer.userId, account.id, true))) return state;
  const user = await memberUser(db, account.id);
  if (!user) return state;
  const { id, firstname, lastname, profileImg, email } = user;
  return JSON.stringify({ id, firstname, lastname, profileImg, email });
}

/**
 * The invitation a sign-up continues: the link's secret proves the invitee
 * got the mail whatever address they register; without it the invitation
 * must be addressed to the address that is about to be verified.
 */
async function invitationForSignUp(
  context: ServiceContext,
  email: string,
  args: { project?: string | null; invited?: string | null; token?: string | null },
): Promise<Invitation | null> {
  if (!args.invited) return null;
  const byToken = await openInvitationByToken(context.db, args.token);
  const invitation =
    byToken?.id === args.invited ? byToken : await openInvitationById(context.db, args.invited);
  if (!invitation) return null;
  if (args.project && invitation.projectId !== args.project) return null;
  const proven =
    invitation === byToken ||
    normalizeEmail(invitation.email).toLowerCase() === email.toLowerCase();
  return proven ? invitation : null;
}

async function setUserBasic(
  _: unknown,
  args: {
    firstname?: string | null;
    lastname?: string | null;
    email?: string | null;
    password?: string | null;
    project?: string | null;
    invited?: string | null;
    token?: string | null;
  },
  context: ServiceContext,
) {
  const { db } = context;
  const email = validEmail(args.email ?? "");
  const password = requirePassword(args.password);
  const name = names(args.firstname, args.lastname);
  if (await accountByEmail(db, email)) throw new ServiceError(Messages.emailInUse, "CONFLICT");
  const passwordHash = await hashPassword(password);
  // Another sign-up for the address may have finished while the hash was computed.
  if (await accountByEmail(db, email)) throw new ServiceError(Messages.emailInUse, "CONFLICT");
  const userId = await createAccount(db, {
    email,
    ...name,
    passwordHash,
    login: "email",
    confirmed: false,
  });
  const invitation = await invitationForSignUp(context, email, args);
  await sendVerification(
    context,
    { id: userId, email, firstname: name.firstname },
    invitation?.id ?? null,
  );
  // No session until the address is confirmed through the mail's link.
  return await authResult(context, userId, null);
}

async function ediUserBasic(
  _: unknown,
  args: {
    id: string;
    firstname: string;
    lastname: string;
    email: string;
    password: string;
    profileImg?: string | null;
    token?: string | null;
  },
  context: ServiceContext,
) {
  const { db } = context;
  const jar = cookieJar(context);
  const account = await accountById(db, args.id);
  const invitation = await openInvitationByToken(db, args.token);
  // Only the invitation's own secret completes an account; the id alone does not.
  if (!account || !invitation || invitation.userId !== account.id) {
    if (account && !isPendingInvitee(account) && args.token) {
      throw new ServiceError(Messages.invitationUsed, "FORBIDDEN");
    }
    throw new ServiceError(Messages.invalidInvitation, "FORBIDDEN");
  }
  if (!isPendingInvitee(account)) throw new ServiceError(Messages.invitationUsed, "FORBIDDEN");
  if (normalizeEmail(args.email).toLowerCase() !== account.email.toLowerCase()) {
    throw new ServiceError(Messages.invitationEmail);
  }
  const name = names(args.firstname, args.lastname);
  const passwordHash = await hashPassword(requirePassword(args.password));
  if (!(await acceptInvitation(db, invitation, account.id))) {
    throw new ServiceError(Messages.invitationUsed, "FORBIDDEN");
  }
  await completeAccount(db, account.id, { ...name, passwordHash, profileImg: args.profileImg });
  const session = await openSession(context, account.id);
  jar.set(session.cookies);
  return await authResult(context, account.id, session.wsToken);
}

async function verifyAccount(
  _: unknown,
  args: { email: string; token: string },
  context: ServiceContext,
) {
  const { db } = context;
  const jar = cookieJar(context);
  const account = await accountByEmail(db, args.email);
  if (!account) throw new ServiceError(Messages.noSuchAccount, "NOT_FOUND");
  const check = await checkAccountToken(db, account.id, "verify", args.token);
  if (!check.ok) {
    if (check.reason === "used" || account.isAuth) throw new ServiceError(Messages.linkUsed);
    throw new ServiceError(
      check.reason === "expired" ? Messages.linkExpired : Messages.invalidLink,
    );
  }
  if (!(await spendAccountToken(db, check.id))) throw new ServiceError(Messages.linkUsed);
  await markVerified(db, account.id);
  const invitation = check.invitationId ? await openInvitationById(db, check.invitationId) : null;
  if (invitation) await acceptInvitation(db, invitation, account.id);
  await settleCurrentTeam(db, account.id);
  const session = await openSession(context, account.id);
  jar.set(session.cookies);
  return await authResult(context, account.id, session.wsToken);
}

async function resendEmail(_: unknown, args: { email: string }, context: ServiceContext) {
  const { db } = context;
  const account = await accountByEmail(db, args.email);
  if (!account || account.isAuth || isPendingInvitee(account)) return false;
  // The new link continues the invitation the sign-up came from.
  const last = await db
    .selectFrom("account_tokens")
    .select("invitation_id")
    .where("user_id", "=", account.id)
    .where("purpose", "=", "verify")
    .orderBy("created_at", "desc")
    .limit(1)
    .executeTakeFirst();
  await sendVerification(context, account, last?.invitation_id ?? null);
  return true;
}

async function forgotPassword(_: unknown, args: { email: string }, context: ServiceContext) {
  const { db } = context;
  const email = validEmail(args.email);
  const account = await accountByEmail(db, email);
  // The answer is the same whether or not the address has an account.
  if (account && !isPendingInvitee(account)) {
    const token = await issueAccountToken(db, account.id, "reset");
    await queueMail(
      db,
      passwordResetMail(
        account.email,
        account.firstname,
        context.links.recover(account.email, token),
      ),
    );
  }
  return true;
}

async function updatePassword(
  _: unknown,
  args: { email: string; password: string; token: string },
  context: ServiceContext,
) {
  const { db } = context;
  const jar = cookieJar(context);
  const password = requirePassword(args.password);
  const account = await accountByEmail(db, args.email);
  const check = account ? await checkAccountToken(db, account.id, "reset", args.token) : null;
  if (!account || !check?.ok) {
    const reason = check && !check.ok ? check.reason : "unknown";
    throw new ServiceError(
      reason === "used"
        ? Messages.linkUsed
        : reason === "expired"
          ? Messages.linkExpired
          : Messages.invalidLink,
    );
  }
  const passwordHash = await hashPassword(password);
  if (!(await spendAccountToken(db, check.id))) throw new ServiceError(Messages.linkUsed);
  await setPasswordHash(db, account.id, passwordHash);
  // The mail proved the address.
  await markVerified(db, account.id);
  // A reset locks out whoever else held a session.
  const sessions = await db
    .selectFrom("sessions")
    .select("id")
    .where("user_id", "=", account.id)
    .execute();
  for (const { id: sessionId } of sessions) {
    await endSession(db, sessionId);
    context.sockets.closeSession(sessionId);
  }
  await settleCurrentTeam(db, account.id);
  const session = await openSession(context, account.id);
  jar.set(session.cookies);
  return await authResult(context, account.id, session.wsToken);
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

export const accountResolvers: RootResolvers = {
  Query: { checkEmail, verifyAccount },
  Mutation: {
    setUserBasic,
    ediUserBasic,
    resendEmail,
    forgotPassword,
    updatePassword,
    removeAccount,
  },
};
