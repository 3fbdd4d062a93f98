import type { Db } from "../../db/database.js";
import type { OnboardingChecklistRecord, UserRecord } from "../records.js";
import { listSettings } from "./settings.js";

const USER_COLUMNS = [
  "u.id",
  "u.email",
  "u.firstname",
  "u.lastname",
  "u.profile_img as profileImg",
  "u.language",
  "u.theme",
  "u.role",
  "u.logged",
  "u.login",
  "u.device_id as deviceId",
  "u.onboarding_checklist as onboardingChecklist",
  "u.is_auth as isAuth",
  "u.description",
  "u.rate",
  "u.currency",
  "u.resume",
  "u.current_team_id as currentTeamId",
  "u.created_at as createdAt",
] as const;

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

/** The fields anyone who shares a team or space with a user may see. */
const MEMBER_COLUMNS = [
  "u.id",
  "u.email",
  "u.firstname",
  "u.lastname",
  "u.profile_img as profileImg",
  "u.is_auth as isAuth",
] as const;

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

async function toOwnUser(db: Db, row: UserRow): Promise<UserRecord> {
  return {
    id: row.id,
    email: row.email,
    firstname: row.firstname,
    lastname: row.lastname,
    profileImg: row.profileImg,
    isAuth: row.isAuth === 1,
    language: row.language,
    theme: row.theme,
    settings: await listSettings(db, row.id),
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
export async function ownUser(db: Db, userId: string): Promise<UserRecord | null> {
  const row: UserRow | undefined = await db
    .selectFrom("users as u")
    .select(USER_COLUMNS)
    .where("u.id", "=", userId)
    .executeTakeFirst();
  return row ? toOwnUser(db, row) : null;
}

export async function cookieUserOf(
  db: Db,
  userId: string,
): Promise<{ id: string; email: string; firstname: string; lastname: string } | undefined> {
  return db
    .selectFrom("users")
    .select(["id", "email", "firstname", "lastname"])
    .where("id", "=", userId)
    .executeTakeFirst();
}

/** Active members of a team. */
export async function teamMembers(
  db: Db,
  teamId: string,
  confirmedOnly = false,
): Promise<UserRecord[]> {
  const rows = await db
    .selectFrom("team_members as tm")
    .innerJoin("users as u", "u.id", "tm.user_id")
    .select(MEMBER_COLUMNS)
    .where("tm.team_id", "=", teamId)
    .where("tm.status", "=", "active")
    .$if(confirmedOnly, (query) => query.where("u.is_auth", "=", 1))
    .orderBy("u.firstname")
    .orderBy("u.lastname")
    .orderBy("u.id")
    .execute();
  return rows.map(toMemberUser);
}

/** Everyone who belongs to or was invited to a team. */
export async function teamInvited(db: Db, teamId: string): Promise<UserRecord[]> {
  const rows = await db
    .selectFrom("team_members as tm")
    .innerJoin("users as u", "u.id", "tm.user_id")
    .select(MEMBER_COLUMNS)
    .where("tm.team_id", "=", teamId)
    .orderBy("tm.created_at")
    .orderBy("u.id")
    .execute();
  return rows.map(toMemberUser);
}

/** Members and pending invitees of a space. */
export async function spaceMembers(
  db: Db,
  projectId: string,
  confirmedOnly = false,
): Promise<UserRecord[]> {
  const rows = await db
    .selectFrom("project_members as pm")
    .innerJoin("users as u", "u.id", "pm.user_id")
    .select(MEMBER_COLUMNS)
    .where("pm.project_id", "=", projectId)
    .$if(confirmedOnly, (query) => query.where("u.is_auth", "=", 1))
    .orderBy("pm.created_at")
    .orderBy("u.id")
    .execute();
  return rows.map(toMemberUser);
}

export async function privatMembers(db: Db, privatId: string): Promise<UserRecord[]> {
  const rows = await db
    .selectFrom("privat_members as pm")
    .innerJoin("users as u", "u.id", "pm.user_id")
    .select(MEMBER_COLUMNS)
    .where("pm.privat_id", "=", privatId)
    .orderBy("u.id")
    .execute();
  return rows.map(toMemberUser);
}

export async function memberUser(db: Db, userId: string): Promise<UserRecord | null> {
  const row = await db
    .selectFrom("users as u")
    .select(MEMBER_COLUMNS)
    .where("u.id", "=", userId)
    .executeTakeFirst();
  return row ? toMemberUser(row) : null;
}

/**
 * `getUserBasic` is public: the sign-up page completes an account created by
 * an invitation. It answers only for such unconfirmed accounts, so the
 * address of a confirmed user cannot be read by id without a session.
 */
export async function pendingUserBasic(
  db: Db,
  userId: string,
): Promise<{ id: string; email: string } | null> {
  const row = await db
    .selectFrom("users")
    .select(["id", "email"])
    .where("id", "=", userId)
    .where("is_auth", "=", 0)
    .executeTakeFirst();
  return row ?? null;
}
