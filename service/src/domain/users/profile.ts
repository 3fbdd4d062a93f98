import { hashPassword, verifyPassword } from "../../auth/passwords.js";
import type { Db } from "../../db/open.js";
import { Messages, ServiceError } from "../../errors.js";
import { accountByEmail, normalizeEmail } from "../accounts/accounts.js";
import type { OnboardingChecklistRecord } from "../records.js";

export const ProfileMessages = {
  currentPasswordRequired: "Please enter your current password",
  currentPasswordWrong: "Current password is incorrect",
  unknownLanguage: "Unknown language",
} as const;

export const LANGUAGES = ["en", "es", "fr", "it", "pt", "de", "vi", "ja", "ko", "cs"] as const;

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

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
  const account = db
    .prepare("SELECT email, password_hash AS passwordHash FROM users WHERE id = ?")
    .get(userId) as Credentials;
  const sets: string[] = [];
  const values: unknown[] = [];
  const put = (column: string, value: unknown) => {
    sets.push(`${column} = ?`);
    values.push(value);
  };

  const email = changes.email == null ? null : normalizeEmail(changes.email);
  const newEmail = email !== null && email.toLowerCase() !== account.email.toLowerCase();
  if (newEmail && !EMAIL.test(email)) throw new ServiceError(Messages.emailInvalid);
  if (newEmail || changes.password) await confirmIdentity(account, changes.currentPassword);
  if (newEmail) {
    const holder = accountByEmail(db, email);
    if (holder && holder.id !== userId) throw new ServiceError(Messages.emailInUse, "CONFLICT");
    put("email", email);
  }
  if (changes.password != null) {
    if (changes.password === "") throw new ServiceError(Messages.emptyPassword);
    put("password_hash", await hashPassword(changes.password));
  }

  if (changes.firstname != null) {
    const first = changes.firstname.trim();
    if (first === "") throw new ServiceError(Messages.emptyName);
    put("firstname", first);
  }
  if (changes.lastname != null) put("lastname", changes.lastname.trim() || " ");
  for (const [column, value] of [
    ["description", changes.description],
    ["profile_img", changes.profileImg],
    ["role", changes.role],
    ["theme", changes.theme],
    ["currency", changes.currency],
    ["rate", changes.rate],
  ] as const) {
    if (value != null) put(column, value);
  }
  if (changes.resume != null) put("resume", JSON.stringify(changes.resume));
  if (changes.onboardingChecklist != null) {
    put("onboarding_checklist", checklistText(changes.onboardingChecklist));
  }
  if (sets.length === 0) return;
  put("updated_at", new Date().toISOString());
  // Column names come from the fixed list above; every value is bound.
  db.prepare(`UPDATE users SET ${sets.join(", ")} WHERE id = ?`).run(...values, userId);
}

export function setLanguage(db: Db, userId: string, language: string): void {
  if (!(LANGUAGES as readonly string[]).includes(language)) {
    throw new ServiceError(ProfileMessages.unknownLanguage);
  }
  db.prepare("UPDATE users SET language = ?, updated_at = ? WHERE id = ?").run(
    language,
    new Date().toISOString(),
    userId,
  );
}
