import { newToken, tokenDigest } from "../../auth/tokens.js";
import type { Db } from "../../db/open.js";
import type { AccountLinks } from "../../mail/links.js";
import { queueMail } from "../../mail/outbox.js";
import { invitationMail } from "../../mail/templates.js";
import { ServiceError, notFound } from "../../errors.js";
import {
  accountByEmail,
  activateTeamMember,
  addSpaceMember,
  createPendingAccount,
  isPendingInvitee,
  normalizeEmail,
} from "../accounts/accounts.js";
import { newId } from "../ids.js";
import { setCurrentTeam } from "../users/users.js";

export const INVITATION_LIFETIME_MS = 7 * 24 * 60 * 60 * 1000;

export interface Invitation {
  id: string;
  teamId: string;
  projectId: string | null;
  email: string;
  userId: string | null;
}

const COLUMNS = `id, team_id AS teamId, project_id AS projectId, email, user_id AS userId`;

export interface IssuedInvitation {
  invitationId: string;
  /** The invitee's account; a pending one when they had none. */
  userId: string;
  pending: boolean;
  link: string;
}

/**
 * Invites a person to a shared space by e-mail and mails them the link. Someone
 * without an account gets a pending one (listed with the space's members) that
 * the link lets them complete; someone with an account joins when they accept.
 */
export function inviteToSpace(
  db: Db,
  links: AccountLinks,
  request: { projectId: string; email: string; invitedBy: string | null },
  now = new Date(),
): IssuedInvitation {
  const email = normalizeEmail(request.email);
  const space = db
    .prepare(
      `SELECT p.id, p.name, p.team_id AS teamId, t.name AS teamName FROM projects p
       JOIN teams t ON t.id = p.team_id WHERE p.id = ? AND p.is_personal = 0`,
    )
    .get(request.projectId) as
    { id: string; name: string; teamId: string; teamName: string } | undefined;
  if (!space) throw notFound("Project");
  const inviter = request.invitedBy
    ? (db.prepare("SELECT firstname, lastname FROM users WHERE id = ?").get(request.invitedBy) as
        { firstname: string; lastname: string } | undefined)
    : undefined;

  const token = newToken();
  const invitationId = newId();
  const at = now.toISOString();
  const issued = db.transaction(() => {
    const existing = accountByEmail(db, email);
    const userId = existing?.id ?? createPendingAccount(db, email, now);
    const pending = !existing || isPendingInvitee(existing);
    db.prepare(
      `INSERT INTO team_members (team_id, user_id, status, invited_by, created_at)
       VALUES (?, ?, 'invited', ?, ?) ON CONFLICT (team_id, user_id) DO NOTHING`,
    ).run(space.teamId, userId, request.invitedBy, at);
    // A pending invitee is listed with the space's members until they complete the account.
    if (pending) addSpaceMember(db, space.id, userId, now);
    db.prepare(
      `INSERT INTO invitations (id, team_id, project_id, email, user_id, token_hash, invited_by,
         created_at, expires_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`,
    ).run(
      invitationId,
      space.teamId,
      space.id,
      email,
      userId,
      tokenDigest(token),
      request.invitedBy,
      at,
      new Date(now.getTime() + INVITATION_LIFETIME_MS).toISOString(),
    );
    return { userId, pending };
  })();
  const link = issued.pending
    ? links.completeAccount(issued.userId, token)
    : links.joinSpace(space.id, invitationId, token);
  const inviterName = inviter ? `${inviter.firstname} ${inviter.lastname}`.trim() : null;
  queueMail(
    db,
    invitationMail(email, { inviter: inviterName, space: space.name, team: space.teamName }, link),
    now,
  );
  return { invitationId, ...issued, link };
}

/** An open invitation to a space addressed to this account (by id or address). */
export function openInvitationTo(
  db: Db,
  account: { id: string; email: string },
  projectId: string,
  now = new Date(),
): Invitation | null {
  const row = db
    .prepare(
      `SELECT ${COLUMNS} FROM invitations
       WHERE project_id = @project AND accepted_at IS NULL AND expires_at > @now
         AND (user_id = @user OR email = @email)
       ORDER BY created_at DESC LIMIT 1`,
    )
    .get({
      project: projectId,
      now: now.toISOString(),
      user: account.id,
      email: normalizeEmail(account.email),
    }) as Invitation | undefined;
  return row ?? null;
}

/** Every open invitation addressed to this account. */
export function openInvitationsOf(
  db: Db,
  account: { id: string; email: string },
  now = new Date(),
): Invitation[] {
  return db
    .prepare(
      `SELECT ${COLUMNS} FROM invitations
       WHERE accepted_at IS NULL AND expires_at > @now AND (user_id = @user OR email = @email)
       ORDER BY created_at`,
    )
    .all({
      now: now.toISOString(),
      user: account.id,
      email: normalizeEmail(account.email),
    }) as Invitation[];
}

/** The open invitation a link's secret names; `id` narrows it to one invitation. */
export function openInvitationByToken(
  db: Db,
  token: string | null | undefined,
  now = new Date(),
): Invitation | null {
  if (!token) return null;
  const row = db
    .prepare(
      `SELECT ${COLUMNS} FROM invitations
       WHERE token_hash = ? AND accepted_at IS NULL AND expires_at > ?`,
    )
    .get(tokenDigest(token), now.toISOString()) as Invitation | undefined;
  return row ?? null;
}

export function openInvitationById(db: Db, id: string, now = new Date()): Invitation | null {
  const row = db
    .prepare(
      `SELECT ${COLUMNS} FROM invitations WHERE id = ? AND accepted_at IS NULL AND expires_at > ?`,
    )
    .get(id, now.toISOString()) as Invitation | undefined;
  return row ?? null;
}

/**
 * The invitee joins the team and the space, which becomes their current team.
 * False when the invitation was accepted meanwhile.
 */
export function acceptInvitation(
  db: Db,
  invitation: Invitation,
  userId: string,
  now = new Date(),
): boolean {
  return db.transaction(() => {
    const taken = db
      .prepare(
        "UPDATE invitations SET accepted_at = ?, user_id = ? WHERE id = ? AND accepted_at IS NULL",
      )
      .run(now.toISOString(), userId, invitation.id).changes;
    if (taken !== 1) return false;
    activateTeamMember(db, invitation.teamId, userId, now);
    if (invitation.projectId) addSpaceMember(db, invitation.projectId, userId, now);
    setCurrentTeam(db, userId, invitation.teamId);
    return true;
  })();
}

/** Joins the space an open invitation to this account names, or refuses. */
export function joinInvitedSpace(
  db: Db,
  account: { id: string; email: string },
  projectId: string,
  now = new Date(),
): void {
  const invitation = openInvitationTo(db, account, projectId, now);
  if (!invitation || !acceptInvitation(db, invitation, account.id, now)) {
    throw new ServiceError("No invitation to this project", "FORBIDDEN");
  }
}

/**
 * Signing in from an invitation link: a space the user belongs to opens its
 * team; a space they were invited to (by account or address) is joined first.
 * Any other space is ignored.
 */
export function enterSpaceOnSignIn(
  db: Db,
  user: { id: string; email: string },
  projectId: string,
  now = new Date(),
): void {
  const member = () =>
    db
      .prepare(
        `SELECT p.team_id FROM projects p JOIN project_members pm ON pm.project_id = p.id
         WHERE p.id = ? AND pm.user_id = ?`,
      )
      .pluck()
      .get(projectId, user.id) as string | undefined;
  let teamId = member();
  if (!teamId) {
    const invitation = openInvitationTo(db, user, projectId, now);
    if (invitation && acceptInvitation(db, invitation, user.id, now)) teamId = member();
  }
  if (teamId) setCurrentTeam(db, user.id, teamId);
}
