import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import type { TeamOnboardingRecord, TeamRecord } from "../records.js";
import { teamInvited, teamMembers } from "../users/users.js";
import { validSlugOrNull } from "./slug.js";

interface TeamRow {
  id: string;
  name: string;
  logo: string | null;
  url: string | null;
  ambientAnswers: number;
  brainMention: number;
  reportsAi: number;
  onboarding: string | null;
  createdAt: string;
  storage: number;
}

const TEAM_COLUMNS = sql`t.id, t.name, t.logo, t.url, t.ambient_answers AS "ambientAnswers",
  t.brain_mention AS "brainMention", t.reports_ai AS "reportsAi", t.onboarding,
  t.created_at AS "createdAt",
  (SELECT COALESCE(SUM(f.size), 0) FROM files f WHERE f.team_id = t.id) AS storage`;

// Teams without a slug of their own share the default origin.
export const DEFAULT_TEAM_SLUG = "app";

function parseOnboarding(text: string | null): TeamOnboardingRecord | null {
  if (text === null) return null;
  try {
    return JSON.parse(text) as TeamOnboardingRecord;
  } catch {
    return null;
  }
}

async function toRecord(db: Db, row: TeamRow): Promise<TeamRecord> {
  return {
    id: row.id,
    name: row.name,
    logo: row.logo,
    // A stored value that is not a slug never reaches a client as an origin.
    url: validSlugOrNull(row.url) ?? DEFAULT_TEAM_SLUG,
    storage: row.storage,
    users: await teamMembers(db, row.id),
    invited: await teamInvited(db, row.id),
    ambientAnswers: row.ambientAnswers === 1,
    brainMention: row.brainMention === 1,
    reportsAi: row.reportsAi === 1,
    onboarding: parseOnboarding(row.onboarding),
    createdAt: row.createdAt,
  };
}

export async function teamRecord(db: Db, teamId: string): Promise<TeamRecord | null> {
  const { rows } = await sql<TeamRow>`SELECT ${TEAM_COLUMNS} FROM teams t
    WHERE t.id = ${teamId}`.execute(db);
  return rows[0] ? toRecord(db, rows[0]) : null;
}

/** Teams in which the user is an active member, oldest membership first. */
export async function teamsOfUser(db: Db, userId: string): Promise<TeamRecord[]> {
  const { rows } = await sql<TeamRow>`
    SELECT ${TEAM_COLUMNS} FROM team_members tm JOIN teams t ON t.id = tm.team_id
    WHERE tm.user_id = ${userId} AND tm.status = 'active' ORDER BY tm.created_at, t.id`.execute(db);
  return Promise.all(rows.map((row) => toRecord(db, row)));
}

export async function isActiveMember(db: Db, teamId: string, userId: string): Promise<boolean> {
  const row = await db
    .selectFrom("team_members")
    .select("user_id")
    .where("team_id", "=", teamId)
    .where("user_id", "=", userId)
    .where("status", "=", "active")
    .executeTakeFirst();
  return row !== undefined;
}

/**
 * Whether the user is an active member of a team the other belongs to (as an
 * active member too, when `otherActive`).
 */
export async function sharesATeam(
  db: Db,
  userId: string,
  otherId: string,
  otherActive = false,
): Promise<boolean> {
  const row = await db
    .selectFrom("team_members as a")
    .innerJoin("team_members as b", "b.team_id", "a.team_id")
    .select("a.team_id")
    .where("a.user_id", "=", userId)
    .where("a.status", "=", "active")
    .where("b.user_id", "=", otherId)
    .$if(otherActive, (query) => query.where("b.status", "=", "active"))
    .executeTakeFirst();
  return row !== undefined;
}

/** Logo and name only: what the public share and meeting pages show. */
export async function teamFace(
  db: Db,
  teamId: string,
): Promise<{ id: string; name: string; logo: string | null } | null> {
  const row = await db
    .selectFrom("teams")
    .select(["id", "name", "logo"])
    .where("id", "=", teamId)
    .executeTakeFirst();
  return row ?? null;
}

export interface SharedItemOwner {
  teamId: string;
  shared: boolean;
}

export async function ownerOfFile(db: Db, fileId: string): Promise<SharedItemOwner | null> {
  const row = await db
    .selectFrom("files")
    .select(["team_id as teamId", "shared"])
    .where("id", "=", fileId)
    .executeTakeFirst();
  return row ? { teamId: row.teamId, shared: row.shared === 1 } : null;
}

export async function ownerOfDoc(db: Db, docId: string): Promise<SharedItemOwner | null> {
  const row = await db
    .selectFrom("docs as d")
    .innerJoin("projects as p", "p.id", "d.project_id")
    .select(["p.team_id as teamId", "d.shared"])
    .where("d.id", "=", docId)
    .executeTakeFirst();
  return row ? { teamId: row.teamId, shared: row.shared === 1 } : null;
}

/** Meeting rooms admit guests without an account, so a room's team face is public. */
export async function ownerOfMeetingroom(db: Db, roomId: string): Promise<SharedItemOwner | null> {
  const row = await db
    .selectFrom("meetingrooms")
    .select("team_id as teamId")
    .where("id", "=", roomId)
    .executeTakeFirst();
  return row ? { teamId: row.teamId, shared: true } : null;
}
