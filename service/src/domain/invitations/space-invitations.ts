import { newToken } from "../../auth/tokens.js";
import { inTransaction, type Db } from "../../db/database.js";
import { Messages, ServiceError, notFound } from "../../errors.js";
import type { AccountLinks } from "../../mail/links.js";
import { queueMail } from "../../mail/outbox.js";
import { invitationMail } from "../../mail/templates.js";
import { accountByEmail, createPendingAccount, isPendingInvitee } from "../accounts/accounts.js";
import { isEmail, normalizeEmail } from "../accounts/email.js";
import { newId } from "../ids.js";
import { addSpaceMember, addressInSpace } from "../spaces/membership.js";
import { recordInvitation } from "./invitations.js";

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
export async function inviteToSpace(
  db: Db,
  links: AccountLinks,
  request: { projectId: string; email: string; invitedBy: string | null },
  now = new Date(),
): Promise<IssuedInvitation> {
  const email = normalizeEmail(request.email);
  const space = await db
    .selectFrom("projects as p")
    .innerJoin("teams as t", "t.id", "p.team_id")
    .select(["p.id", "p.name", "p.team_id as teamId", "t.name as teamName"])
    .where("p.id", "=", request.projectId)
    .where("p.is_personal", "=", 0)
    .executeTakeFirst();
  if (!space) throw notFound("Project");
  const inviter = request.invitedBy
    ? await db
        .selectFrom("users")
        .select(["firstname", "lastname"])
        .where("id", "=", request.invitedBy)
        .executeTakeFirst()
    : undefined;

  const token = newToken();
  const invitationId = newId();
  const at = now.toISOString();
  const issued = await inTransaction(db, async (db) => {
    const existing = await accountByEmail(db, email);
    const userId = existing?.id ?? (await createPendingAccount(db, email, now));
    const pending = !existing || isPendingInvitee(existing);
    await db
      .insertInto("team_members")
      .values({
        team_id: space.teamId,
        user_id: userId,
        status: "invited",
        invited_by: request.invitedBy,
        created_at: at,
      })
      .onConflict((oc) => oc.columns(["team_id", "user_id"]).doNothing())
      .execute();
    // A pending invitee is listed with the space's members until they complete the account.
    if (pending) await addSpaceMember(db, space.id, userId, now);
    await recordInvitation(db, {
      id: invitationId,
      teamId: space.teamId,
      projectId: space.id,
      email,
      userId,
      token,
      invitedBy: request.invitedBy,
      now,
    });
    return { userId, pending };
  });
  const link = issued.pending
    ? links.completeAccount(issued.userId, token)
    : links.joinSpace(space.id, invitationId, token);
  const inviterName = inviter ? `${inviter.firstname} ${inviter.lastname}`.trim() : null;
  await queueMail(
    db,
    invitationMail(email, { inviter: inviterName, space: space.name, team: space.teamName }, link),
    now,
  );
  return { invitationId, ...issued, link };
}

/** The addresses of the people to invite, normalized, once each; refuses an invalid one. */
export function inviteeAddresses(
  people: readonly ({ email: string } | null)[] | null | undefined,
): string[] {
  const emails = [
    ...new Set((people ?? []).flatMap((person) => (person ? [normalizeEmail(person.email)] : []))),
  ];
  if (emails.some((email) => !isEmail(email))) throw new ServiceError(Messages.emailInvalid);
  return emails;
}

/** Invites each address that no member or invitee of the space has yet. */
export async function inviteAddressesToSpace(
  db: Db,
  links: AccountLinks,
  request: { projectId: string; emails: readonly string[]; invitedBy: string },
): Promise<void> {
  for (const email of request.emails) {
    if (await addressInSpace(db, request.projectId, email)) continue;
    await inviteToSpace(db, links, {
      projectId: request.projectId,
      email,
      invitedBy: request.invitedBy,
    });
  }
}
