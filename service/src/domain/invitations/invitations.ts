import { tokenDigest } from "../../auth/tokens.js";
import { inTransaction, type Db } from "../../db/database.js";
import { ServiceError } from "../../errors.js";
import { normalizeEmail } from "../accounts/email.js";
import { addSpaceMember } from "../spaces/membership.js";
import { activateTeamMember } from "../teams/membership.js";
import { setCurrentTeam } from "../users/current-team.js";

export const INVITATION_LIFETIME_MS = 7 * 24 * 60 * 60 * 1000;

/** Stores a new invitation; only the digest of its secret is kept. */
export async function recordInvitation(
  db: Db,
  invitation: {
    id: string;
    teamId: string;
    projectId: string | null;
    email: string;
    userId: string;
    token: string;
    invitedBy: string | null;
    now: Date;
  },
): Promise<void> {
  const { now } = invitation;
  await db
    .insertInto("invitations")
    .values({
      id: invitation.id,
      team_id: invitation.teamId,
      project_id: invitation.projectId,
      email: invitation.email,
      user_id: invitation.userId,
      token_hash: tokenDigest(invitation.token),
      invited_by: invitation.invitedBy,
      created_at: now.toISOString(),
      expires_at: new Date(now.getTime() + INVITATION_LIFETIME_MS).toISOString(),
    })
    .execute();
}

export interface Invitation {
  id: string;
  teamId: string;
  projectId: string | null;
  email: string;
  userId: string | null;
}

/** Open invitations (not yet accepted, not expired) as callers see them. */
function openInvitations(db: Db, now: Date) {
  return db
    .selectFrom("invitations")
    .select(["id", "team_id as teamId", "project_id as projectId", "email", "user_id as userId"])
    .where("accepted_at", "is", null)
    .where("expires_at", ">", now.toISOString());
}

/** An open invitation to a space addressed to this account (by id or address). */
export async function openInvitationTo(
  db: Db,
  account: { id: string; email: string },
  projectId: string,
  now = new Date(),
): Promise<Invitation | null> {
  const row = await openInvitations(db, now)
    .where("project_id", "=", projectId)
    .where((eb) =>
      eb.or([eb("user_id", "=", account.id), eb("email", "=", normalizeEmail(account.email))]),
    )
    .orderBy("created_at", "desc")
    .limit(1)
    .executeTakeFirst();
  return row ?? null;
}

/** Every open invitation addressed to this account. */
export async function openInvitationsOf(
  db: Db,
  account: { id: string; email: string },
  now = new Date(),
): Promise<Invitation[]> {
  return openInvitations(db, now)
    .where((eb) =>
      eb.or([eb("user_id", "=", account.id), eb("email", "=", normalizeEmail(account.email))]),
    )
    .orderBy("created_at")
    .execute();
}

/** The open invitation a link's secret names; `id` narrows it to one invitation. */
export async function openInvitationByToken(
  db: Db,
  token: string | null | undefined,
  now = new Date(),
): Promise<Invitation | null> {
  if (!token) return null;
  const row = await openInvitations(db, now)
    .where("token_hash", "=", tokenDigest(token))
    .executeTakeFirst();
  return row ?? null;
}

export async function openInvitationById(
  db: Db,
  id: string,
  now = new Date(),
): Promise<Invitation | null> {
  const row = await openInvitations(db, now).where("id", "=", id).executeTakeFirst();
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
): Promise<boolean> {
  return inTransaction(db, async (db) => {
    const taken = await db
      .updateTable("invitations")
      .set({ accepted_at: now.toISOString(), user_id: userId })
      .where("id", "=", invitation.id)
      .where("accepted_at", "is", null)
      .executeTakeFirst();
    if (Number(taken.numUpdatedRows) !== 1) return false;
    await activateTeamMember(db, invitation.teamId, userId, now);
    if (invitation.projectId) await addSpaceMember(db, invitation.projectId, userId, now);
    await setCurrentTeam(db, userId, invitation.teamId);
    return true;
  });
}

/** Joins the space an open invitation to this account names, or refuses. */
export async function joinInvitedSpace(
  db: Db,
  account: { id: string; email: string },
  projectId: string,
  now = new Date(),
): Promise<void> {
  const invitation = await openInvitationTo(db, account, projectId, now);
  if (!invitation || !(await acceptInvitation(db, invitation, account.id, now))) {
    throw new ServiceError("No invitation to this project", "FORBIDDEN");
  }
}

/**
 * Signing in from an invitation link: a space the user belongs to opens its
 * team; a space they were invited to (by account or address) is joined first.
 * Any other space is ignored.
 */
export async function enterSpaceOnSignIn(
  db: Db,
  user: { id: string; email: string },
  projectId: string,
  now = new Date(),
): Promise<void> {
  const member = async () => {
    const row = await db
      .selectFrom("projects as p")
      .innerJoin("project_members as pm", "pm.project_id", "p.id")
      .select("p.team_id")
      .where("p.id", "=", projectId)
      .where("pm.user_id", "=", user.id)
      .executeTakeFirst();
    return row?.team_id;
  };
  let teamId = await member();
  if (!teamId) {
    const invitation = await openInvitationTo(db, user, projectId, now);
    if (invitation && (await acceptInvitation(db, invitation, user.id, now))) {
      teamId = await member();
    }
  }
  if (teamId) await setCurrentTeam(db, user.id, teamId);
}
