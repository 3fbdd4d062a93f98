import { hashPassword } from "../auth/passwords.js";
import { endSession } from "../auth/sessions.js";
import { authResult, openSession } from "../auth/sign-in.js";
import type { ServiceContext } from "../context.js";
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
  normalizeEmail,
  setPasswordHash,
} from "../domain/accounts/accounts.js";
import {
  acceptInvitation,
  joinInvitedSpace,
  openInvitationById,
  openInvitationByToken,
  type Invitation,
} from "../domain/invitations/invitations.js";
import { publishSpaceChange } from "../domain/spaces/space-events.js";
import { memberSpace, spaceBasic } from "../domain/spaces/spaces.js";
import { settleCurrentTeam } from "../domain/users/account.js";
import { setCurrentTeam } from "../domain/users/users.js";
import { Messages, ServiceError, notFound } from "../errors.js";
import { queueMail } from "../mail/outbox.js";
import { passwordResetMail, verificationMail } from "../mail/templates.js";
import { cookieJar } from "./session.js";
import type { RootResolvers } from "./types.js";

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

function validEmail(raw: string): string {
  const email = normalizeEmail(raw);
  if (!EMAIL.test(email)) throw new ServiceError(Messages.emailInvalid);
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

function sendVerification(
  context: ServiceContext,
  user: { id: string; email: string; firstname: string },
  invitationId: string | null,
) {
  const token = issueAccountToken(context.db, user.id, "verify", { invitationId });
  queueMail(
    context.db,
    verificationMail(user.email, user.firstname, context.links.verify(user.email, token)),
  );
}

function checkEmail(_: unknown, args: { email: string }, { db }: ServiceContext) {
  return emailState(db, args.email);
}

/**
 * The invitation a sign-up continues: the link's secret proves the invitee
 * got the mail whatever address they register; without it the invitation
 * must be addressed to the address that is about to be verified.
 */
function invitationForSignUp(
  context: ServiceContext,
  email: string,
  args: { project?: string | null; invited?: string | null; token?: string | null },
): Invitation | null {
  if (!args.invited) return null;
  const byToken = openInvitationByToken(context.db, args.token);
  const invitation =
    byToken?.id === args.invited ? byToken : openInvitationById(context.db, args.invited);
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
  if (accountByEmail(db, email)) throw new ServiceError(Messages.emailInUse, "CONFLICT");
  const passwordHash = await hashPassword(password);
  // Another sign-up for the address may have finished while the hash was computed.
  if (accountByEmail(db, email)) throw new ServiceError(Messages.emailInUse, "CONFLICT");
  const userId = createAccount(db, {
    email,
    ...name,
    passwordHash,
    login: "email",
    confirmed: false,
  });
  const invitation = invitationForSignUp(context, email, args);
  sendVerification(
    context,
    { id: userId, email, firstname: name.firstname },
    invitation?.id ?? null,
  );
  // No session until the address is confirmed through the mail's link.
  return authResult(context, userId, null);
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
  const account = accountById(db, args.id);
  const invitation = openInvitationByToken(db, args.token);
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
  if (!acceptInvitation(db, invitation, account.id)) {
    throw new ServiceError(Messages.invitationUsed, "FORBIDDEN");
  }
  completeAccount(db, account.id, { ...name, passwordHash, profileImg: args.profileImg });
  const session = openSession(context, account.id);
  jar.set(session.cookies);
  return authResult(context, account.id, session.wsToken);
}

function verifyAccount(
  _: unknown,
  args: { email: string; token: string },
  context: ServiceContext,
) {
  const { db } = context;
  const jar = cookieJar(context);
  const account = accountByEmail(db, args.email);
  if (!account) throw new ServiceError(Messages.noSuchAccount, "NOT_FOUND");
  const check = checkAccountToken(db, account.id, "verify", args.token);
  if (!check.ok) {
    if (check.reason === "used" || account.isAuth) throw new ServiceError(Messages.linkUsed);
    throw new ServiceError(
      check.reason === "expired" ? Messages.linkExpired : Messages.invalidLink,
    );
  }
  if (!spendAccountToken(db, check.id)) throw new ServiceError(Messages.linkUsed);
  markVerified(db, account.id);
  const invitation = check.invitationId ? openInvitationById(db, check.invitationId) : null;
  if (invitation) acceptInvitation(db, invitation, account.id);
  settleCurrentTeam(db, account.id);
  const session = openSession(context, account.id);
  jar.set(session.cookies);
  return authResult(context, account.id, session.wsToken);
}

function resendEmail(_: unknown, args: { email: string }, context: ServiceContext) {
  const { db } = context;
  const account = accountByEmail(db, args.email);
  if (!account || account.isAuth || isPendingInvitee(account)) return false;
  // The new link continues the invitation the sign-up came from.
  const invitationId = db
    .prepare(
      `SELECT invitation_id FROM account_tokens WHERE user_id = ? AND purpose = 'verify'
       ORDER BY created_at DESC LIMIT 1`,
    )
    .pluck()
    .get(account.id) as string | null | undefined;
  sendVerification(context, account, invitationId ?? null);
  return true;
}

function forgotPassword(_: unknown, args: { email: string }, context: ServiceContext) {
  const { db } = context;
  const email = validEmail(args.email);
  const account = accountByEmail(db, email);
  // The answer is the same whether or not the address has an account.
  if (account && !isPendingInvitee(account)) {
    const token = issueAccountToken(db, account.id, "reset");
    queueMail(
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
  const account = accountByEmail(db, args.email);
  const check = account ? checkAccountToken(db, account.id, "reset", args.token) : null;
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
  if (!spendAccountToken(db, check.id)) throw new ServiceError(Messages.linkUsed);
  setPasswordHash(db, account.id, passwordHash);
  // The mail proved the address.
  markVerified(db, account.id);
  // A reset locks out whoever else held a session.
  const sessions = db
    .prepare("SELECT id FROM sessions WHERE user_id = ?")
    .pluck()
    .all(account.id) as string[];
  for (const sessionId of sessions) {
    endSession(db, sessionId);
    context.sockets.closeSession(sessionId);
  }
  settleCurrentTeam(db, account.id);
  const session = openSession(context, account.id);
  jar.set(session.cookies);
  return authResult(context, account.id, session.wsToken);
}

function joinProject(_: unknown, args: { project: string }, context: ServiceContext) {
  const { db, access } = context;
  const viewer = access.viewer();
  const account = accountById(db, viewer.userId);
  if (!account) throw notFound("Project");
  const joined = !memberSpace(db, args.project, account.id);
  if (joined) joinInvitedSpace(db, account, args.project);
  const space = memberSpace(db, args.project, account.id);
  if (!space) throw notFound("Project");
  setCurrentTeam(db, account.id, space.teamId);
  // The space's members see the newcomer in its member list.
  if (joined) publishSpaceChange(db, context.events, { projectId: space.id, teamId: space.teamId });
  return spaceBasic(db, args.project) ?? { id: space.id };
}

export const accountResolvers: RootResolvers = {
  Query: { checkEmail, verifyAccount },
  Mutation: {
    setUserBasic,
    ediUserBasic,
    resendEmail,
    forgotPassword,
    updatePassword,
    joinProject,
  },
};
