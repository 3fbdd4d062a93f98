import { sql } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import { newId } from "../ids.js";
import { newTeamSlug } from "../teams/slug.js";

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

export function normalizeEmail(email: string): string {
  return email.replace(/\s+/g, "");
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

export async function emailState(db: Db, email: string): Promise<EmailState> {
  const account = await accountByEmail(db, email);
  if (!account) return "No Registered";
  if (isPendingInvitee(account)) return "Pending Registration";
  if (!account.isAuth) return "Pending Authentication";
  return "Registered";
}

const PERSONAL_SPACE = { name: "Personal", color: "#64748B" } as const;
const DEFAULT_STATES = [
  ["To Do", 1],
  ["In Progress", 4],
  ["Review", 7],
  ["Done", 10],
] as const;

/** A space with the default task states; the given users are its members. */
export async function createSpace(
  db: Db,
  fields: { teamId: string; name: string; color: string; ownerId?: string },
  now = new Date(),
): Promise<string> {
  const id = newId();
  const at = now.toISOString();
  await db
    .insertInto("projects")
    .values({
      id,
      team_id: fields.teamId,
      name: fields.name,
      color: fields.color,
      type: fields.ownerId ? "personal" : "team",
      is_personal: fields.ownerId ? 1 : 0,
      owner_id: fields.ownerId ?? null,
      created_at: at,
      updated_at: at,
    })
    .execute();
  await db
    .insertInto("task_states")
    .values(
      DEFAULT_STATES.map(([value, icon], position) => ({
        id: newId(),
        project_id: id,
        value,
        position,
        icon,
        created_at: at,
      })),
    )
    .execute();
  return id;
}

/** Adds a member to a space (at the end of their sidebar); nothing when already one. */
export async function addSpaceMember(
  db: Db,
  projectId: string,
  userId: string,
  now = new Date(),
): Promise<void> {
  const [row] = (
    await sql<{ last: number | null }>`SELECT MAX(pm.position) AS last
      FROM project_members pm JOIN projects p ON p.id = pm.project_id
      WHERE pm.user_id = ${userId}
        AND p.team_id = (SELECT team_id FROM projects WHERE id = ${projectId})`.execute(db)
  ).rows;
  await db
    .insertInto("project_members")
    .values({
      project_id: projectId,
      user_id: userId,
      position: (row?.last ?? 0) + 1024,
      updated: null,
      created_at: now.toISOString(),
    })
    .onConflict((oc) => oc.columns(["project_id", "user_id"]).doNothing())
    .execute();
}

/** Makes the user an active member of the team, with a personal space there. */
export async function activateTeamMember(
  db: Db,
  teamId: string,
  userId: string,
  now = new Date(),
): Promise<void> {
  await db
    .insertInto("team_members")
    .values({ team_id: teamId, user_id: userId, status: "active", created_at: now.toISOString() })
    .onConflict((oc) => oc.columns(["team_id", "user_id"]).doUpdateSet({ status: "active" }))
    .execute();
  const personal = await db
    .selectFrom("projects")
    .select("id")
    .where("team_id", "=", teamId)
    .where("owner_id", "=", userId)
    .where("is_personal", "=", 1)
    .executeTakeFirst();
  if (!personal) {
    const id = await createSpace(db, { teamId, ...PERSONAL_SPACE, ownerId: userId }, now);
    await addSpaceMember(db, id, userId, now);
  }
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
