import type { Db } from "../../db/open.js";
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

const TEAM_COLUMNS = `t.id, t.name, t.logo, t.url, t.ambient_answers AS ambientAnswers,
  t.brain_mention AS brainMention, t.reports_ai AS reportsAi, t.onboarding,
  t.created_at AS createdAt,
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

function toRecord(db: Db, row: TeamRow): TeamRecord {
  return {
    id: row.id,
    name: row.name,
    logo: row.logo,
    // A stored value that is not a slug never reaches a client as an origin.
    url: validSlugOrNull(row.url) ?? DEFAULT_TEAM_SLUG,
    storage: row.storage,
    users: teamMembers(db, row.id),
    invited: teamInvited(db, row.id),
    ambientAnswers: row.ambientAnswers === 1,
    brainMention: row.brainMention === 1,
    reportsAi: row.reportsAi === 1,
    onboarding: parseOnboarding(row.onboarding),
    createdAt: row.createdAt,
  };
}

export function teamRecord(db: Db, teamId: string): TeamRecord | null {
  const row = db.prepare(`SELECT ${TEAM_COLUMNS} FROM teams t WHERE t.id = ?`).get(teamId) as
    TeamRow | undefined;
  return row ? toRecord(db, row) : null;
}

/** Teams in which the user is an active member, oldest membership first. */
export function teamsOfUser(db: Db, userId: string): TeamRecord[] {
  const rows = db
    .prepare(
      `SELECT ${TEAM_COLUMNS} FROM team_members tm JOIN teams t ON t.id = tm.team_id
       WHERE tm.user_id = ? AND tm.status = 'active' ORDER BY tm.created_at, t.id`,
    )
    .all(userId) as TeamRow[];
  return rows.map((row) => toRecord(db, row));
}

export function isActiveMember(db: Db, teamId: string, userId: string): boolean {
  return (
    db
      .prepare("SELECT 1 FROM team_members WHERE team_id = ? AND user_id = ? AND status = 'active'")
      .get(teamId, userId) !== undefined
  );
}

/** Logo and name only: what the public share and meeting pages show. */
export function teamFace(
  db: Db,
  teamId: string,
): { id: string; name: string; logo: string | null } | null {
  const row = db.prepare("SELECT id, name, logo FROM teams WHERE id = ?").get(teamId) as
    { id: string; name: string; logo: string | null } | undefined;
  return row ?? null;
}

export interface SharedItemOwner {
  teamId: string;
  shared: boolean;
}

export function ownerOfFile(db: Db, fileId: string): SharedItemOwner | null {
  const row = db.prepare("SELECT team_id AS teamId, shared FROM files WHERE id = ?").get(fileId) as
    { teamId: string; shared: number } | undefined;
  return row ? { teamId: row.teamId, shared: row.shared === 1 } : null;
}

export function ownerOfDoc(db: Db, docId: string): SharedItemOwner | null {
  const row = db
    .prepare(
      `SELECT p.team_id AS teamId, d.shared FROM docs d JOIN projects p ON p.id = d.project_id
       WHERE d.id = ?`,
    )
    .get(docId) as { teamId: string; shared: number } | undefined;
  return row ? { teamId: row.teamId, shared: row.shared === 1 } : null;
}

/** Meeting rooms admit guests without an account, so a room's team face is public. */
export function ownerOfMeetingroom(db: Db, roomId: string): SharedItemOwner | null {
  const row = db.prepare("SELECT team_id AS teamId FROM meetingrooms WHERE id = ?").get(roomId) as
    { teamId: string } | undefined;
  return row ? { teamId: row.teamId, shared: true } : null;
}
