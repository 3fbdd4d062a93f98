import { newToken } from "../../auth/tokens.js";
import { inTransaction, type Db } from "../../db/database.js";
import { ServiceError } from "../../errors.js";
import type { AccountLinks } from "../../mail/links.js";
import { queueMail } from "../../mail/outbox.js";
import { invitationMail } from "../../mail/templates.js";
import {
  accountByEmail,
  accountById,
  createPendingAccount,
  isPendingInvitee,
} from "../accounts/accounts.js";
import { isEmail, normalizeEmail } from "../accounts/email.js";
import { newId } from "../ids.js";
import { activateTeamMember } from "../teams/membership.js";
import { sharesATeam } from "../teams/teams.js";
import { recordInvitation } from "./invitations.js";

// The personal note rides in a plain-text mail; keep it to a note's size.
const MAX_NOTE = 2000;

export const InviteMessages = {
  emailInvalid: "Email invalid",
  noInvitee: "Please select a contact or type an email",
  alreadyInTeam: "Email already in team",
} as const;

/**
 * Adds a person to a team. Someone with an account joins at once and is told
 * by mail; anyone else gets a pending account, listed among the invited, and a
 * link to complete it (which makes them a member).
 */
export async function inviteToTeam(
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
): Promise<{ userId: string }> {
  // By id only someone the inviter already works with: an id must not reveal
  // the address of any account.
  const known =
    request.userId && (await sharesATeam(db, request.invitedBy, request.userId))
      ? await accountById(db, request.userId)
      : null;
  if (request.userId && !known) throw new ServiceError("User not found", "NOT_FOUND");
  const email = known?.email ?? normalizeEmail(request.email ?? "");
  if (email === "") throw new ServiceError(InviteMessages.noInvitee);
  if (!isEmail(email)) throw new ServiceError(InviteMessages.emailInvalid);

  const team = await db
    .selectFrom("teams")
    .select("name")
    .where("id", "=", request.teamId)
    .executeTakeFirstOrThrow();
  const inviter = await db
    .selectFrom("users")
    .select(["firstname", "lastname"])
    .where("id", "=", request.invitedBy)
    .executeTakeFirst();
  const token = newToken();
  const at = now.toISOString();

  const issued = await inTransaction(db, async (db) => {
    const existing = known ?? (await accountByEmail(db, email));
    if (existing) {
      const row = await db
        .selectFrom("team_members")
        .select("status")
        .where("team_id", "=", request.teamId)
        .where("user_id", "=", existing.id)
        .executeTakeFirst();
      if (row?.status === "active") {
        throw new ServiceError(InviteMessages.alreadyInTeam, "CONFLICT");
      }
    }
    if (existing && !isPendingInvitee(existing)) {
      await activateTeamMember(db, request.teamId, existing.id, now);
      return { userId: existing.id, link: links.signIn() };
    }
    const userId = existing?.id ?? (await createPendingAccount(db, email, now));
    await db
      .insertInto("team_members")
      .values({
        team_id: request.teamId,
        user_id: userId,
        status: "invited",
        invited_by: request.invitedBy,
        created_at: at,
      })
      .onConflict((oc) => oc.columns(["team_id", "user_id"]).doNothing())
      .execute();
    await recordInvitation(db, {
      id: newId(),
      teamId: request.teamId,
      projectId: null,
      email,
      userId,
      token,
      invitedBy: request.invitedBy,
      now,
    });
    return { userId, link: links.completeAccount(userId, token) };
  });

  const inviterName = inviter ? `${inviter.firstname} ${inviter.lastname}`.trim() : null;
  const mail = invitationMail(
    email,
    { inviter: inviterName, space: null, team: team.name },
    issued.link,
  );
  const note = request.note?.trim().slice(0, MAX_NOTE);
  await queueMail(db, note ? { ...mail, body: `${mail.body}\n\n${note}` } : mail, now);
  return { userId: issued.userId };
}
