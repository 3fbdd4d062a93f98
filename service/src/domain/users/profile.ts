import { hashPassword, verifyPassword } from "../../auth/passwords.js";
import type { Updateable } from "kysely";
import type { Db } from "../../db/database.js";
import type { UsersTable } from "../../db/tables.js";
import { Messages, ServiceError } from "../../errors.js";
import { accountByEmail } from "../accounts/accounts.js";
import { isEmail, normalizeEmail } from "../accounts/email.js";
import type { OnboardingChecklistRecord } from "../records.js";

export const ProfileMessages = {
  currentPasswordRequired: "Please enter your current password",
  currentPasswordWrong: "Current password is incorrect",
  unknownLanguage: "Unknown language",
} as const;

export const LANGUAGES = ["en", "es", "fr", "it", "pt", "de", "vi", "ja", "ko", "cs"] as const;

const CHECKLIST_FLAGS = [
  "learnBasics",
  "inviteTeam",
  "joinCommunity",
  "checkoutAiAgents",
  "askAiForHelp",
  "downloadApp",
  "personalizePlatform",
  "dismissed",
] as const;

export interface ProfileChanges {
  firstname?: string | null;
  lastname?: string | null;
  description?: string | null;
  email?: string | null;
  password?: string | null;
  currentPassword?: string | null;
  profileImg?: string | null;
  role?: string | null;
  theme?: string | null;
  currency?: string | null;
  rate?: number | null;
  resume?: Record<string, unknown> | null;
  onboardingChecklist?: Partial<Record<(typeof CHECKLIST_FLAGS)[number], boolean | null>> | null;
}

interface Credentials {
  email: string;
  passwordHash: string | null;
}

/**
 * A new password or e-mail is what an attacker holding a stolen session would
 * set first, so an account with a password must confirm it.
 */
async function confirmIdentity(account: Credentials, currentPassword: string | null | undefined) {
  if (account.passwordHash === null) return;
  if (!currentPassword) throw new ServiceError(ProfileMessages.currentPasswordRequired);
  if (!(await verifyPassword(currentPassword, account.passwordHash))) {
    throw new ServiceError(ProfileMessages.currentPasswordWrong, "FORBIDDEN");
  }
}

function checklistText(input: NonNullable<ProfileChanges["onboardingChecklist"]>): string {
  const checklist = Object.fromEntries(
    CHECKLIST_FLAGS.map((flag) => [flag, input[flag] === true]),
  ) as unknown as OnboardingChecklistRecord;
  return JSON.stringify(checklist);
}

/** Applies a user's own profile edit; absent (null) fields keep their value. */
export async function editProfile(db: Db, userId: string, changes: ProfileChanges): Promise<void> {
  const account = (await db
    .selectFrom("users")
    .select(["email", "password_hash as passwordHash"])
    .where("id", "=", userId)
    .executeTakeFirst()) as Credentials;
  const sets: Updateable<UsersTable> = {};

  const email = changes.email == null ? null : normalizeEmail(changes.email);
  const newEmail = email !== null && email.toLowerCase() !== account.email.toLowerCase();
  if (newEmail && !isEmail(email)) throw new ServiceError(Messages.emailInvalid);
  if (newEmail || changes.password) await confirmIdentity(account, changes.currentPassword);
  if (newEmail) {
    const holder = await accountByEmail(db, email);
    if (holder && holder.id !== userId) throw new ServiceError(Messages.emailInUse, "CONFLICT");
    sets.email = email;
  }
  if (changes.password != null) {
    if (changes.password === "") throw new ServiceError(Messages.emptyPassword);
    sets.password_hash = await hashPassword(changes.password);
  }

  if (changes.firstname != null) {
    const first = changes.firstname.trim();
    if (first === "") throw new ServiceError(Messages.emptyName);
    sets.firstname = first;
  }
  if (changes.lastname != null) sets.lastname = changes.lastname.trim() || " ";
  if (changes.description != null) sets.description = changes.description;
  if (changes.profileImg != null) sets.profile_img = changes.profileImg;
  if (changes.role != null) sets.role = changes.role;
  if (changes.theme != null) sets.theme = changes.theme;
  if (changes.currency != null) sets.currency = changes.currency;
  if (changes.rate != null) sets.rate = changes.rate;
  if (changes.resume != null) sets.resume = JSON.stringify(changes.resume);
  if (changes.onboardingChecklist != null) {
    sets.onboarding_checklist = checklistText(changes.onboardingChecklist);
  }
  if (Object.keys(sets).length === 0) return;
  sets.updated_at = new Date().toISOString();
  await db.updateTable("users").set(sets).where("id", "=", userId).execute();
}

export async function setLanguage(db: Db, userId: string, language: string): Promise<void> {
  if (!(LANGUAGES as readonly string[]).includes(language)) {
    throw new ServiceError(ProfileMessages.unknownLanguage);
  }
  await db
    .updateTable("users")
    .set({ language, updated_at: new Date().toISOString() })
    .where("id", "=", userId)
    .execute();
}
