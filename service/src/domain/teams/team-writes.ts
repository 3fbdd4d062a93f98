import type { Db } from "../../db/open.js";
import { ServiceError } from "../../errors.js";
import type { TeamOnboardingRecord } from "../records.js";
import { isTeamSlug } from "./slug.js";
import { DEFAULT_TEAM_SLUG } from "./teams.js";

export const TeamMessages = {
  emptyName: "Team name cannot be empty",
  invalidUrl: "The URL may contain only letters, digits and -",
  reservedUrl: "This URL is reserved",
  urlTaken: "This URL is already taken",
} as const;

// Names that are origins of their own rather than a team's; "app" is the
// shared default, which any team may go back to.
const RESERVED = new Set(["www", "api"]);

export interface TeamChanges {
  name?: string | null;
  logo?: string | null;
  url?: string | null;
  ambientAnswers?: boolean | null;
  brainMention?: boolean | null;
  reportsAi?: boolean | null;
}

export function teamName(raw: string | null | undefined): string {
  const name = (raw ?? "").trim();
  if (name === "") throw new ServiceError(TeamMessages.emptyName);
  return name;
}

/** The slug to store for a requested one; the team's own is always accepted. */
function checkedSlug(db: Db, teamId: string, raw: string): string {
  const slug = raw.trim().toLowerCase();
  if (!isTeamSlug(slug)) throw new ServiceError(TeamMessages.invalidUrl);
  if (slug === DEFAULT_TEAM_SLUG) return slug;
  if (RESERVED.has(slug)) throw new ServiceError(TeamMessages.reservedUrl);
  const holder = db
    .prepare("SELECT id FROM teams WHERE url = ? COLLATE NOCASE")
    .pluck()
    .get(slug) as string | undefined;
  if (holder !== undefined && holder !== teamId) {
    throw new ServiceError(TeamMessages.urlTaken, "CONFLICT");
  }
  return slug;
}

const bit = (value: boolean) => (value ? 1 : 0);

/** Writes the given fields; absent (null) ones keep their value. */
export function updateTeamFields(db: Db, teamId: string, changes: TeamChanges): void {
  const sets: string[] = [];
  const values: unknown[] = [];
  const put = (column: string, value: unknown) => {
    sets.push(`${column} = ?`);
    values.push(value);
  };
  if (changes.name != null) put("name", teamName(changes.name));
  if (changes.logo != null) put("logo", changes.logo === "" ? null : changes.logo);
  if (changes.url != null) put("url", checkedSlug(db, teamId, changes.url));
  if (changes.ambientAnswers != null) put("ambient_answers", bit(changes.ambientAnswers));
  if (changes.brainMention != null) put("brain_mention", bit(changes.brainMention));
  if (changes.reportsAi != null) put("reports_ai", bit(changes.reportsAi));
  if (sets.length === 0) return;
  put("updated_at", new Date().toISOString());
  // Column names come from the fixed list above; every value is bound.
  db.prepare(`UPDATE teams SET ${sets.join(", ")} WHERE id = ?`).run(...values, teamId);
}

export interface OnboardingInput {
  role?: string | null;
  teamSize?: string | null;
  workType?: (string | null)[] | null;
  currentTools?: (string | null)[] | null;
  interestedFeatures?: (string | null)[] | null;
  setupWorkspace?: boolean | null;
  configureWorkspace?: boolean | null;
  initialModal?: boolean | null;
}

const strings = (list: (string | null)[] | null | undefined, kept: string[] | undefined) =>
  list == null ? (kept ?? []) : list.filter((item): item is string => typeof item === "string");

/** Merges onboarding answers over the stored ones; a flag once given stays as given. */
export function saveOnboarding(
  db: Db,
  teamId: string,
  input: OnboardingInput,
  now = new Date(),
): void {
  db.transaction(() => {
    const text = db.prepare("SELECT onboarding FROM teams WHERE id = ?").pluck().get(teamId) as
      string | null;
    let stored: TeamOnboardingRecord = {};
    try {
      stored = text ? (JSON.parse(text) as TeamOnboardingRecord) : {};
    } catch {
      stored = {};
    }
    const at = now.toISOString();
    const next: TeamOnboardingRecord = {
      role: input.role ?? stored.role ?? "",
      teamSize: input.teamSize ?? stored.teamSize ?? "",
      workType: strings(input.workType, stored.workType),
      currentTools: strings(input.currentTools, stored.currentTools),
      interestedFeatures: strings(input.interestedFeatures, stored.interestedFeatures),
      setupWorkspace: input.setupWorkspace ?? stored.setupWorkspace ?? false,
      configureWorkspace: input.configureWorkspace ?? stored.configureWorkspace ?? false,
      initialModal: input.initialModal ?? stored.initialModal ?? false,
      createdAt: stored.createdAt ?? at,
      updatedAt: at,
    };
    db.prepare("UPDATE teams SET onboarding = ?, updated_at = ? WHERE id = ?").run(
      JSON.stringify(next),
      at,
      teamId,
    );
  })();
}
