import type { Db } from "../../db/open.js";
import { acceptInvitation, openInvitationsOf } from "../invitations/invitations.js";
import { settleCurrentTeam } from "../users/account.js";
import { accountByEmail, createAccount, isPendingInvitee, markVerified } from "./accounts.js";

/**
 * The account a provider's identity signs in to. The provider vouches for the
 * address, so a new address gets a confirmed account, an unconfirmed one is
 * confirmed, and a pending invitee's account is completed with every
 * invitation addressed to it.
 */
export function accountForIdentity(
  db: Db,
  identity: { email: string; firstname: string; lastname: string },
  provider: string,
  now = new Date(),
): string {
  const account = accountByEmail(db, identity.email);
  if (!account) {
    return createAccount(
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
    db.prepare(
      `UPDATE users SET firstname = ?, lastname = ?, login = ?, is_auth = 1, updated_at = ?
       WHERE id = ?`,
    ).run(identity.firstname, identity.lastname || " ", provider, now.toISOString(), account.id);
    for (const invitation of openInvitationsOf(db, account, now)) {
      acceptInvitation(db, invitation, account.id, now);
    }
  } else if (!account.isAuth) {
    markVerified(db, account.id, now);
  }
  settleCurrentTeam(db, account.id);
  return account.id;
}
