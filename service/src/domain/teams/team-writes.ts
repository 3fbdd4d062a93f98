import type { Updateable } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import type { TeamsTable } from "../../db/tables.js";
import { ServiceError } from "../../errors.js";
import type { TeamOnboardingRecord } from "../records.js";
import { isTeamSlug, slugHolder } from "./slug.js";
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
async function checkedSlug(db: Db, teamId: string, raw: string): Promise<string> {
  const slug = raw.trim().toLowerCase();
  if (!isTeamSlug(slug)) throw new ServiceError(TeamMessages.invalidUrl);
  if (slug === DEFAULT_TEAM_SLUG) return slug;
  if (RESERVED.has(slug)) throw new ServiceError(TeamMessages.reservedUrl);
  const holder = await slugHolder(db, slug);
  if (holder !== null && holder !== teamId) {
    throw new ServiceError(TeamMessages.urlTaken, "CONFLICT");
  }
  return slug;
}

const bit = (value: boolean) => (value ? 1 : 0);

/** Writes the given fields; absent (null) ones keep their value. */
export async function updateTeamFields(
  db: Db,
  teamId: string,
  changes: TeamChanges,
): Promise<void> {
  const sets: Updateable<TeamsTable> = {};
  if (changes.name != null) sets.name = teamName(changes.name);
  if (changes.logo != null) sets.logo = changes.logo === "" ? null : changes.logo;
  if (changes.url != null) sets.url = await checkedSlug(db, teamId, changes.url);
  if (changes.ambientAnswers != null) sets.ambient_answers = bit(changes.ambientAnswers);
  if (changes.brainMention != null) sets.brain_mention = bit(changes.brainMention);
  if (changes.reportsAi != null) sets.reports_ai = bit(changes.reportsAi);
  if (Object.keys(sets).length === 0) return;
  sets.updated_at = new Date().toISOString();
  await db.updateTable("teams").set(sets).where("id", "=", teamId).execute();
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
export async function saveOnboarding(
  db: Db,
  teamId: string,
  input: OnboardingInput,
  now = new Date(),
): Promise<void> {
  await inTransaction(db, async (db) => {
    const row = await db
      .selectFrom("teams")
      .select("onboarding")
      .where("id", "=", teamId)
      .executeTakeFirst();
    const text = row?.onboarding ?? null;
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
    await db
      .updateTable("teams")
      .set({ onboarding: JSON.stringify(next), updated_at: at })
      .where("id", "=", teamId)
      .execute();
  });
}
