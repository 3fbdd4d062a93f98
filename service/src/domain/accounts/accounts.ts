import type { Db } from "../../db/open.js";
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

const ACCOUNT_COLUMNS = `id, email, firstname, lastname, password_hash AS passwordHash, login,
  is_auth AS isAuth`;

function toAccount(row: (Omit<AccountRow, "isAuth"> & { isAuth: number }) | undefined) {
  return row ? { ...row, isAuth: row.isAuth === 1 } : null;
}

export function accountByEmail(db: Db, email: string): AccountRow | null {
  return toAccount(
    db
      .prepare(`SELECT ${ACCOUNT_COLUMNS} FROM users WHERE email = ?`)
      .get(normalizeEmail(email)) as (Omit<AccountRow, "isAuth"> & { isAuth: number }) | undefined,
  );
}

export function accountById(db: Db, userId: string): AccountRow | null {
  return toAccount(
    db.prepare(`SELECT ${ACCOUNT_COLUMNS} FROM users WHERE id = ?`).get(userId) as
      (Omit<AccountRow, "isAuth"> & { isAuth: number }) | undefined,
  );
}

/** What `checkEmail` answers about an address. */
export type EmailState =
  "No Registered" | "Pending Registration" | "Pending Authentication" | "Registered";

export function emailState(db: Db, email: string): EmailState {
  const account = accountByEmail(db, email);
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
export function createSpace(
  db: Db,
  fields: { teamId: string; name: string; color: string; ownerId?: string },
  now = new Date(),
): string {
  const id = newId();
  const at = now.toISOString();
  db.prepare(
    `INSERT INTO projects (id, team_id, name, color, type, is_personal, owner_id, created_at,
       updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`,
  ).run(
    id,
    fields.teamId,
    fields.name,
    fields.color,
    fields.ownerId ? "personal" : "team",
    fields.ownerId ? 1 : 0,
    fields.ownerId ?? null,
    at,
    at,
  );
  const state = db.prepare(
    `INSERT INTO task_states (id, project_id, value, position, icon, created_at)
     VALUES (?, ?, ?, ?, ?, ?)`,
  );
  DEFAULT_STATES.forEach(([value, icon], position) =>
    state.run(newId(), id, value, position, icon, at),
  );
  return id;
}

/** Adds a member to a space (at the end of their sidebar); nothing when already one. */
export function addSpaceMember(db: Db, projectId: string, userId: string, now = new Date()): void {
  const last = db
    .prepare(
      `SELECT MAX(pm.position) FROM project_members pm JOIN projects p ON p.id = pm.project_id
       WHERE pm.user_id = ? AND p.team_id = (SELECT team_id FROM projects WHERE id = ?)`,
    )
    .pluck()
    .get(userId, projectId) as number | null;
  db.prepare(
    `INSERT INTO project_members (project_id, user_id, position, updated, created_at)
     VALUES (?, ?, ?, NULL, ?) ON CONFLICT (project_id, user_id) DO NOTHING`,
  ).run(projectId, userId, (last ?? 0) + 1024, now.toISOString());
}

/** Makes the user an active member of the team, with a personal space there. */
export function activateTeamMember(db: Db, teamId: string, userId: string, now = new Date()) {
  db.prepare(
    `INSERT INTO team_members (team_id, user_id, status, created_at) VALUES (?, ?, 'active', ?)
     ON CONFLICT (team_id, user_id) DO UPDATE SET status = 'active'`,
  ).run(teamId, userId, now.toISOString());
  const personal = db
    .prepare("SELECT id FROM projects WHERE team_id = ? AND owner_id = ? AND is_personal = 1")
    .pluck()
    .get(teamId, userId) as string | undefined;
  if (!personal) {
    const id = createSpace(db, { teamId, ...PERSONAL_SPACE, ownerId: userId }, now);
    addSpaceMember(db, id, userId, now);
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
export function createAccount(db: Db, account: NewAccount, now = new Date()): string {
  const at = now.toISOString();
  const userId = newId();
  const teamId = newId();
  db.transaction(() => {
    const teamName = teamNameOf(account);
    db.prepare(
      `INSERT INTO teams (id, name, url, created_by, created_at, updated_at)
       VALUES (?, ?, ?, ?, ?, ?)`,
    ).run(teamId, teamName, newTeamSlug(db, teamName), userId, at, at);
    db.prepare(
      `INSERT INTO users (id, email, password_hash, firstname, lastname, language, login, is_auth,
         current_team_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, 'en', ?, ?, ?, ?, ?)`,
    ).run(
      userId,
      normalizeEmail(account.email),
      account.passwordHash,
      account.firstname,
      account.lastname,
      account.login,
      account.confirmed ? 1 : 0,
      teamId,
      at,
      at,
    );
    activateTeamMember(db, teamId, userId, now);
  })();
  return userId;
}

/** A pending account made by an invitation: no password, no team of its own. */
export function createPendingAccount(db: Db, email: string, now = new Date()): string {
  const id = newId();
  const at = now.toISOString();
  db.prepare(
    `INSERT INTO users (id, email, language, is_auth, created_at, updated_at)
     VALUES (?, ?, 'en', 0, ?, ?)`,
  ).run(id, normalizeEmail(email), at, at);
  return id;
}

/** The invitee sets their name and password; the invitation mail proved the address. */
export function completeAccount(
  db: Db,
  userId: string,
  fields: { firstname: string; lastname: string; passwordHash: string; profileImg?: string | null },
  now = new Date(),
): void {
  db.prepare(
    `UPDATE users SET firstname = ?, lastname = ?, password_hash = ?, login = 'email', is_auth = 1,
       profile_img = COALESCE(?, profile_img), updated_at = ? WHERE id = ?`,
  ).run(
    fields.firstname,
    fields.lastname,
    fields.passwordHash,
    fields.profileImg ?? null,
    now.toISOString(),
    userId,
  );
}

export function markVerified(db: Db, userId: string, now = new Date()): void {
  db.prepare("UPDATE users SET is_auth = 1, updated_at = ? WHERE id = ?").run(
    now.toISOString(),
    userId,
  );
}

export function setPasswordHash(db: Db, userId: string, hash: string, now = new Date()): void {
  db.prepare("UPDATE users SET password_hash = ?, updated_at = ? WHERE id = ?").run(
    hash,
    now.toISOString(),
    userId,
  );
}
