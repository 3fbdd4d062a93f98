import { inTransaction, type Db } from "../../db/database.js";
import { newId } from "../ids.js";
import { activateTeamMember } from "../teams/membership.js";
import { newTeamSlug } from "../teams/slug.js";
import { normalizeEmail } from "./email.js";

export interface AccountRow {
  id: string;
  email: string;
  firstname: string;
  lastname: string;
  passwordHash: string | null;
  login: string | null;
  isAuth: boolean;
}

/** An account nobody has completed yet: made by an invitation, no way to sign in. */
export function isPendingInvitee(account: AccountRow): boolean {
  return !account.isAuth && !account.passwordHash && !account.login;
}

function selectAccounts(db: Db) {
  return db
    .selectFrom("users")
    .select([
      "id",
      "email",
      "firstname",
      "lastname",
      "password_hash as passwordHash",
      "login",
      "is_auth as isAuth",
    ]);
}

function toAccount(row: (Omit<AccountRow, "isAuth"> & { isAuth: number }) | undefined) {
  return row ? { ...row, isAuth: row.isAuth === 1 } : null;
}

export async function accountByEmail(db: Db, email: string): Promise<AccountRow | null> {
  return toAccount(
    await selectAccounts(db).where("email", "=", normalizeEmail(email)).executeTakeFirst(),
  );
}

export async function accountById(db: Db, userId: string): Promise<AccountRow | null> {
  return toAccount(await selectAccounts(db).where("id", "=", userId).executeTakeFirst());
}

/** What `checkEmail` answers about an address. */
export type EmailState =
  "No Registered" | "Pending Registration" | "Pending Authentication" | "Registered";

export function emailState(account: AccountRow | null): EmailState {
  if (!account) return "No Registered";
  if (isPendingInvitee(account)) return "Pending Registration";
  if (!account.isAuth) return "Pending Authentication";
  return "Registered";
}

export interface NewAccount {
  email: string;
  firstname: string;
  lastname: string;
  passwordHash: string | null;
  /** "email", "google" or "apple". */
  login: string;
  /** The address is known to be the person's (a provider vouched for it). */
  confirmed: boolean;
}

function teamNameOf(account: NewAccount): string {
  const first = account.firstname.trim() || account.email.split("@")[0];
  return `${first}'s Team`;
}

/** A new account with its own team and personal space; answers the user id. */
export async function createAccount(
  db: Db,
  account: NewAccount,
  now = new Date(),
): Promise<string> {
  const at = now.toISOString();
  const userId = newId();
  const teamId = newId();
  await inTransaction(db, async (db) => {
    const teamName = teamNameOf(account);
    await db
      .insertInto("teams")
      .values({
        id: teamId,
        name: teamName,
        url: await newTeamSlug(db, teamName),
        created_by: userId,
        created_at: at,
        updated_at: at,
      })
      .execute();
    await db
      .insertInto("users")
      .values({
        id: userId,
        email: normalizeEmail(account.email),
        password_hash: account.passwordHash,
        firstname: account.firstname,
        lastname: account.lastname,
        language: "en",
        login: account.login,
        is_auth: account.confirmed ? 1 : 0,
        current_team_id: teamId,
        created_at: at,
        updated_at: at,
      })
      .execute();
    await activateTeamMember(db, teamId, userId, now);
  });
  return userId;
}

/** A pending account made by an invitation: no password, no team of its own. */
export async function createPendingAccount(
  db: Db,
  email: string,
  now = new Date(),
): Promise<string> {
  const id = newId();
  const at = now.toISOString();
  await db
    .insertInto("users")
    .values({
      id,
      email: normalizeEmail(email),
      language: "en",
      is_auth: 0,
      created_at: at,
      updated_at: at,
    })
    .execute();
  return id;
}

/** The invitee sets their name and password; the invitation mail proved the address. */
export async function completeAccount(
  db: Db,
  userId: string,
  fields: { firstname: string; lastname: string; passwordHash: string; profileImg?: string | null },
  now = new Date(),
): Promise<void> {
  await db
    .updateTable("users")
    .set({
      firstname: fields.firstname,
      lastname: fields.lastname,
      password_hash: fields.passwordHash,
      login: "email",
      is_auth: 1,
      // No new picture keeps the one there is.
      ...(typeof fields.profileImg === "string" ? { profile_img: fields.profileImg } : {}),
      updated_at: now.toISOString(),
    })
    .where("id", "=", userId)
    .execute();
}

export async function markVerified(db: Db, userId: string, now = new Date()): Promise<void> {
  await db
    .updateTable("users")
    .set({ is_auth: 1, updated_at: now.toISOString() })
    .where("id", "=", userId)
    .execute();
}

export async function setPasswordHash(
  db: Db,
  userId: string,
  hash: string,
  now = new Date(),
): Promise<void> {
  await db
    .updateTable("users")
    .set({ password_hash: hash, updated_at: now.toISOString() })
    .where("id", "=", userId)
    .execute();
}
