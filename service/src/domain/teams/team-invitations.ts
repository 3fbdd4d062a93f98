import { newToken, tokenDigest } from "../../auth/tokens.js";
import type { Db } from "../../db/open.js";
import { ServiceError } from "../../errors.js";
import type { AccountLinks } from "../../mail/links.js";
import { queueMail } from "../../mail/outbox.js";
import { invitationMail } from "../../mail/templates.js";
import {
  accountByEmail,
  accountById,
  activateTeamMember,
  createPendingAccount,
  isPendingInvitee,
  normalizeEmail,
} from "../accounts/accounts.js";
import { newId } from "../ids.js";
import { INVITATION_LIFETIME_MS } from "../invitations/invitations.js";

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
// The personal note rides in a plain-text mail; keep it to a note's size.
const MAX_NOTE = 2000;

export const InviteMessages = {
  emailInvalid: "Email invalid",
  noInvitee: "Please select a contact or type an email",
  alreadyInTeam: "Email already in team",
} as const;

function sharesATeam(db: Db, userId: string, otherId: string): boolean {
  return (
    db
      .prepare(
        `SELECT 1 FROM team_members a JOIN team_members b ON b.team_id = a.team_id
         WHERE a.user_id = ? AND a.status = 'active' AND b.user_id = ?`,
      )
      .get(userId, otherId) !== undefined
  );
}

/**
 * Adds a person to a team. Someone with an account joins at once and is told
 * by mail; anyone else gets a pending account, listed among the invited, and a
 * link to complete it (which makes them a member).
 */
export function inviteToTeam(
  db: Db,
  links: AccountLinks,
  request: {
    teamId: string;
    email?: string | null;
    userId?: string | null;
    note?: string | null;
    invitedBy: string;
  },
  now = new Date(),
): { userId: string } {
  // By id only someone the inviter already works with: an id must not reveal
  // the address of any account.
  const known =
    request.userId && sharesATeam(db, request.invitedBy, request.userId)
      ? accountById(db, request.userId)
      : null;
  if (request.userId && !known) throw new ServiceError("User not found", "NOT_FOUND");
  const email = known?.email ?? normalizeEmail(request.email ?? "");
  if (email === "") throw new ServiceError(InviteMessages.noInvitee);
  if (!EMAIL.test(email)) throw new ServiceError(InviteMessages.emailInvalid);

  const team = db.prepare("SELECT name FROM teams WHERE id = ?").get(request.teamId) as {
    name: string;
  };
  const inviter = db
    .prepare("SELECT firstname, lastname FROM users WHERE id = ?")
    .get(request.invitedBy) as { firstname: string; lastname: string } | undefined;
  const token = newToken();
  const at = now.toISOString();

  const issued = db.transaction(() => {
    const existing = known ?? accountByEmail(db, email);
    if (existing) {
      const row = db
        .prepare("SELECT status FROM team_members WHERE team_id = ? AND user_id = ?")
        .pluck()
        .get(request.teamId, existing.id) as string | undefined;
      if (row === "active") throw new ServiceError(InviteMessages.alreadyInTeam, "CONFLICT");
    }
    if (existing && !isPendingInvitee(existing)) {
      activateTeamMember(db, request.teamId, existing.id, now);
      return { userId: existing.id, link: links.signIn() };
    }
    const userId = existing?.id ?? createPendingAccount(db, email, now);
    db.prepare(
      `INSERT INTO team_members (team_id, user_id, status, invited_by, created_at)
       VALUES (?, ?, 'invited', ?, ?) ON CONFLICT (team_id, user_id) DO NOTHING`,
    ).run(request.teamId, userId, request.invitedBy, at);
    db.prepare(
      `INSERT INTO invitations (id, team_id, project_id, email, user_id, token_hash, invited_by,
         created_at, expires_at) VALUES (?, ?, NULL, ?, ?, ?, ?, ?, ?)`,
    ).run(
      newId(),
      request.teamId,
      email,
      userId,
      tokenDigest(token),
      request.invitedBy,
      at,
      new Date(now.getTime() + INVITATION_LIFETIME_MS).toISOString(),
    );
    return { userId, link: links.completeAccount(userId, token) };
  })();

  const inviterName = inviter ? `${inviter.firstname} ${inviter.lastname}`.trim() : null;
  const mail = invitationMail(
    email,
    { inviter: inviterName, space: null, team: team.name },
    issued.link,
  );
  const note = request.note?.trim().slice(0, MAX_NOTE);
  queueMail(db, note ? { ...mail, body: `${mail.body}\n\n${note}` } : mail, now);
  return { userId: issued.userId };
}
