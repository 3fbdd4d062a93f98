import type { Db } from "../../db/database.js";
import { acceptInvitation, openInvitationsOf } from "../invitations/invitations.js";
import { settleCurrentTeam } from "../users/current-team.js";
import { accountByEmail, createAccount, isPendingInvitee, markVerified } from "./accounts.js";

/**
 * The account a provider's identity signs in to. The provider vouches for the
 * address, so a new address gets a confirmed account, an unconfirmed one is
 * confirmed, and a pending invitee's account is completed with every
 * invitation addressed to it.
 */
export async function accountForIdentity(
  db: Db,
  identity: { email: string; firstname: string; lastname: string },
  provider: string,
  now = new Date(),
): Promise<string> {
  const account = await accountByEmail(db, identity.email);
  if (!account) {
    return await createAccount(
      db,
      {
        email: identity.email,
        firstname: identity.firstname,
        lastname: identity.lastname || " ",
        passwordHash: null,
        login: provider,
        confirmed: true,
      },
      now,
    );
  }
  if (isPendingInvitee(account)) {
    await db
      .updateTable("users")
      .set({
        firstname: identity.firstname,
        lastname: identity.lastname || " ",
        login: provider,
        is_auth: 1,
        updated_at: now.toISOString(),
      })
      .where("id", "=", account.id)
      .execute();
    for (const invitation of await openInvitationsOf(db, account, now)) {
      await acceptInvitation(db, invitation, account.id, now);
    }
  } else if (!account.isAuth) {
    await markVerified(db, account.id, now);
  }
  await settleCurrentTeam(db, account.id);
  return account.id;
}
