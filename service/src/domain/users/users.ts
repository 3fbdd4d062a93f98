import type { Db } from "../../db/open.js";
import type { OnboardingChecklistRecord, UserRecord } from "../records.js";
import { listSettings } from "./settings.js";

interface UserRow {
  id: string;
  email: string;
  firstname: string;
  lastname: string;
  profileImg: string | null;
  language: string | null;
  theme: string | null;
  role: string | null;
  logged: number;
  login: string | null;
  deviceId: string | null;
  onboardingChecklist: string | null;
  isAuth: number;
  description: string | null;
  rate: number | null;
  currency: string | null;
  resume: string | null;
  currentTeamId: string | null;
  createdAt: string;
}

const USER_COLUMNS = `u.id, u.email, u.firstname, u.lastname, u.profile_img AS profileImg,
  u.language, u.theme, u.role, u.logged, u.login, u.device_id AS deviceId,
  u.onboarding_checklist AS onboardingChecklist, u.is_auth AS isAuth, u.description, u.rate,
  u.currency, u.resume, u.current_team_id AS currentTeamId, u.created_at AS createdAt`;

/** The fields anyone who shares a team or space with a user may see. */
const MEMBER_COLUMNS = `u.id, u.email, u.firstname, u.lastname, u.profile_img AS profileImg,
  u.is_auth AS isAuth`;

interface MemberRow {
  id: string;
  email: string;
  firstname: string;
  lastname: string;
  profileImg: string | null;
  isAuth: number;
}

export function toMemberUser(row: MemberRow): UserRecord {
  return {
    id: row.id,
    email: row.email,
    firstname: row.firstname,
    lastname: row.lastname,
    profileImg: row.profileImg,
    isAuth: row.isAuth === 1,
  };
}

function parseJson<T>(text: string | null): T | null {
  if (text === null) return null;
  try {
    return JSON.parse(text) as T;
  } catch {
    return null;
  }
}

function toOwnUser(db: Db, row: UserRow): UserRecord {
  return {
    id: row.id,
    email: row.email,
    firstname: row.firstname,
    lastname: row.lastname,
    profileImg: row.profileImg,
    isAuth: row.isAuth === 1,
    language: row.language,
    theme: row.theme,
    settings: listSettings(db, row.id),
    role: row.role,
    logged: row.logged === 1,
    login: row.login,
    createdAt: row.createdAt,
    deviceId: row.deviceId,
    onboardingChecklist: parseJson<OnboardingChecklistRecord>(row.onboardingChecklist),
    description: row.description,
    rate: row.rate,
    currency: row.currency,
    resume: parseJson<Record<string, unknown>>(row.resume),
  };
}

/** The signed-in user's own record (every field of `userData`), without the team. */
export function ownUser(db: Db, userId: string): UserRecord | null {
  const row = db.prepare(`SELECT ${USER_COLUMNS} FROM users u WHERE u.id = ?`).get(userId) as
    UserRow | undefined;
  return row ? toOwnUser(db, row) : null;
}

export interface LoginCandidate {
  id: string;
  email: string;
  firstname: string;
  lastname: string;
  passwordHash: string | null;
  login: string | null;
  /** The address is confirmed. */
  isAuth: boolean;
}

export function findByEmail(db: Db, email: string): LoginCandidate | null {
  const row = db
    .prepare(
      `SELECT id, email, firstname, lastname, password_hash AS passwordHash, login,
         is_auth AS isAuth FROM users WHERE email = ?`,
    )
    .get(email.trim()) as (Omit<LoginCandidate, "isAuth"> & { isAuth: number }) | undefined;
  return row ? { ...row, isAuth: row.isAuth === 1 } : null;
}

export function cookieUserOf(db: Db, userId: string) {
  return db.prepare("SELECT id, email, firstname, lastname FROM users WHERE id = ?").get(userId) as
    { id: string; email: string; firstname: string; lastname: string } | undefined;
}

/** Active members of a team. */
export function teamMembers(db: Db, teamId: string, confirmedOnly = false): UserRecord[] {
  const rows = db
    .prepare(
      `SELECT ${MEMBER_COLUMNS} FROM team_members tm JOIN users u ON u.id = tm.user_id
       WHERE tm.team_id = ? AND tm.status = 'active' AND (? = 0 OR u.is_auth = 1)
       ORDER BY u.firstname, u.lastname, u.id`,
    )
    .all(teamId, confirmedOnly ? 1 : 0) as MemberRow[];
  return rows.map(toMemberUser);
}

/** Everyone who belongs to or was invited to a team. */
export function teamInvited(db: Db, teamId: string): UserRecord[] {
  const rows = db
    .prepare(
      `SELECT ${MEMBER_COLUMNS} FROM team_members tm JOIN users u ON u.id = tm.user_id
       WHERE tm.team_id = ? ORDER BY tm.created_at, u.id`,
    )
    .all(teamId) as MemberRow[];
  return rows.map(toMemberUser);
}

/** Members and pending invitees of a space. */
export function spaceMembers(db: Db, projectId: string, confirmedOnly = false): UserRecord[] {
  const rows = db
    .prepare(
      `SELECT ${MEMBER_COLUMNS} FROM project_members pm JOIN users u ON u.id = pm.user_id
       WHERE pm.project_id = ? AND (? = 0 OR u.is_auth = 1)
       ORDER BY pm.created_at, u.id`,
    )
    .all(projectId, confirmedOnly ? 1 : 0) as MemberRow[];
  return rows.map(toMemberUser);
}

export function privatMembers(db: Db, privatId: string): UserRecord[] {
  const rows = db
    .prepare(
      `SELECT ${MEMBER_COLUMNS} FROM privat_members pm JOIN users u ON u.id = pm.user_id
       WHERE pm.privat_id = ? ORDER BY u.id`,
    )
    .all(privatId) as MemberRow[];
  return rows.map(toMemberUser);
}

export function memberUser(db: Db, userId: string): UserRecord | null {
  const row = db.prepare(`SELECT ${MEMBER_COLUMNS} FROM users u WHERE u.id = ?`).get(userId) as
    MemberRow | undefined;
  return row ? toMemberUser(row) : null;
}

/**
 * `getUserBasic` is public: the sign-up page completes an account created by
 * an invitation. It answers only for such unconfirmed accounts, so the
 * address of a confirmed user cannot be read by id without a session.
 */
export function pendingUserBasic(db: Db, userId: string): { id: string; email: string } | null {
  const row = db.prepare("SELECT id, email FROM users WHERE id = ? AND is_auth = 0").get(userId) as
    { id: string; email: string } | undefined;
  return row ?? null;
}

export function setCurrentTeam(db: Db, userId: string, teamId: string): void {
  db.prepare("UPDATE users SET current_team_id = ?, updated_at = ? WHERE id = ?").run(
    teamId,
    new Date().toISOString(),
    userId,
  );
}
