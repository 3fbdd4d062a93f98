// Values derived from records the same way wherever they are shown or sent.

/** A new editor body: one empty paragraph block. */
export const DEFAULT_DOC_DESCRIPTION =
  '[{"id":"temp","type":"paragraph","props":{"textColor":"default","backgroundColor":"default","textAlignment":"left"},"content":[],"children":[]}]';

/** Colour of a task that was given none. */
export const DEFAULT_TASK_COLOR = "#D5E1E4";

type Maybe<T> = T | null | undefined;

interface Ref {
  id?: Maybe<string>;
}

/** The first two characters of a task name. */
export function taskLetter(name: Maybe<string>): string {
  return Array.from(name ?? "")
    .slice(0, 2)
    .join("");
}

const NOT_LETTER_OR_DIGIT = /[^\p{L}\p{N}]/gu;

/**
 * The space part of a task code: its first three characters upper-cased. For
 * a branch (`forBranch`) the space's key when set, and only letters and
 * digits: git refuses refs with blanks and most punctuation.
 */
export function taskCodePrefix(
  project: Maybe<{ name?: Maybe<string>; key?: Maybe<string> }>,
  forBranch = false,
): string {
  const clean = (text: Maybe<string>) =>
    forBranch ? (text ?? "").replace(NOT_LETTER_OR_DIGIT, "") : (text ?? "");
  const key = forBranch ? clean(project?.key) : "";
  if (key) return key;
  return Array.from(clean(project?.name)).slice(0, 3).join("").toUpperCase();
}

/** A task's code as copied, "ABC-12"; null when the task has no number. */
export function taskCodeText(
  task: { idCode?: Maybe<string>; project?: Maybe<{ name?: Maybe<string> }> },
  project: Maybe<{ name?: Maybe<string> }> = task.project,
): string | null {
  if (!task.idCode) return null;
  const prefix = taskCodePrefix(project);
  return prefix ? `${prefix}-${task.idCode}` : task.idCode;
}

/** A task's code as shown, "[ABC-12]"; null when the task has no number. */
export function taskCode(
  task: { idCode?: Maybe<string>; project?: Maybe<{ name?: Maybe<string> }> },
  project: Maybe<{ name?: Maybe<string> }> = task.project,
): string | null {
  const text = taskCodeText(task, project);
  return text === null ? null : `[${text}]`;
}

/** Lower-case a–z and 0–9 runs joined by "-", as branch names use them. */
function slug(text: Maybe<string>): string {
  return (text ?? "")
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-|-$/g, "");
}

/**
 * The git branch offered for a task: "space-slug/" + prefix-number-name-slug,
 * e.g. "mobile-app/MOB-12-fix-login-again".
 */
export function taskBranchName(
  task: { idCode?: Maybe<string>; name?: Maybe<string> },
  project: Maybe<{ name?: Maybe<string>; key?: Maybe<string> }>,
): string {
  const prefix = taskCodePrefix(project, true) || "TSK";
  const branch = `${prefix}-${task.idCode || "000"}-${slug(task.name) || "task"}`;
  const space = project ? slug(project.name) : "";
  return space ? `${space}/${branch}` : branch;
}

interface StateLike {
  id: string;
  value?: Maybe<string>;
  position?: Maybe<number>;
}

/**
 * The state that means done in a space: the one whose value, lower-cased, is
 * "completed", else the space's last state (null for a space without states).
 * Among equals the later in the list wins, as it does on the service.
 */
export function completedStateOf<T extends StateLike>(
  states: Maybe<ReadonlyArray<Maybe<T>>>,
): T | null {
  let named: T | null = null;
  let last: T | null = null;
  const after = (state: T, other: T | null) =>
    other === null || (state.position ?? 0) >= (other.position ?? 0);
  for (const state of states ?? []) {
    if (!state) continue;
    if (after(state, last)) last = state;
    if ((state.value ?? "").toLowerCase() === "completed" && after(state, named)) named = state;
  }
  return named ?? last;
}

/** Whether a task in `state` is done, among its space's `states`. */
export function isCompletedState(
  state: Maybe<{ id?: Maybe<string> }>,
  states: Maybe<ReadonlyArray<Maybe<StateLike>>>,
): boolean {
  return Boolean(state?.id) && completedStateOf(states)?.id === state?.id;
}

export interface SettingValue {
  id?: string | null;
  name: string;
  active: boolean;
}

// Switches a user has to turn on; every other one starts on.
const SETTINGS_OFF_BY_DEFAULT = new Set(["darkmode", "consults", "tsworkers", "task-updates"]);

/** The user's setting of that name, else its default (no id). */
export function getStateSetting(
  settings: Maybe<
    ReadonlyArray<Maybe<{ id?: Maybe<string>; name?: Maybe<string>; active?: Maybe<boolean> }>>
  >,
  name: string,
): SettingValue {
  const found = settings?.find((setting) => setting?.name === name);
  if (found) return { id: found.id ?? null, name, active: Boolean(found.active) };
  return { name, active: !SETTINGS_OFF_BY_DEFAULT.has(name) };
}

/** The seven getting-started steps, in order. */
export const ONBOARDING_STEPS = [
  "learnBasics",
  "inviteTeam",
  "joinCommunity",
  "checkoutAiAgents",
  "askAiForHelp",
  "downloadApp",
  "personalizePlatform",
] as const;

export type OnboardingStep = (typeof ONBOARDING_STEPS)[number];

export type OnboardingChecklistValues = Record<OnboardingStep | "dismissed", boolean>;

// Accounts older than the checklist never saw it, so it starts dismissed for them.
export const ONBOARDING_CHECKLIST_SINCE = Date.parse("2026-02-17T00:00:00Z");

/** The user's checklist with every flag filled in. */
export function getOnboardingChecklist(user: {
  createdAt?: Maybe<string>;
  onboardingChecklist?: Maybe<Partial<Record<OnboardingStep | "dismissed", Maybe<boolean>>>>;
}): OnboardingChecklistValues {
  const stored = user.onboardingChecklist;
  const steps = Object.fromEntries(
    ONBOARDING_STEPS.map((step) => [step, Boolean(stored?.[step])]),
  ) as Record<OnboardingStep, boolean>;
  if (stored) return { ...steps, dismissed: Boolean(stored.dismissed) };
  const created = user.createdAt ? Date.parse(user.createdAt) : NaN;
  return { ...steps, dismissed: created < ONBOARDING_CHECKLIST_SINCE };
}

/** How many of the seven steps are done. */
export function completedOnboardingSteps(
  checklist: Partial<Record<OnboardingStep, Maybe<boolean>>>,
): number {
  return ONBOARDING_STEPS.filter((step) => checklist[step] === true).length;
}

export function isOnboardingComplete(
  checklist: Partial<Record<OnboardingStep, Maybe<boolean>>>,
): boolean {
  return completedOnboardingSteps(checklist) === ONBOARDING_STEPS.length;
}

/** Splits a full name at the first space; one word leaves the last name a single space. */
export function splitFullName(fullname: string): { firstname: string; lastname: string } {
  const [firstname = "", ...rest] = fullname.trim().split(/\s+/);
  return { firstname, lastname: rest.length > 0 ? rest.join(" ") : " " };
}

/** The kind of a chat in the combined chat list. */
export type ChatKind = "task" | "space" | "private" | "ai" | "meetingroom" | "project";

/** The message variable that scopes a chat's messages. */
export type ChatScopeKey = "project" | "task" | "privat" | "ai" | "meetingroom";

const CHAT_SCOPE: Record<ChatKind, ChatScopeKey> = {
  space: "project",
  project: "project",
  task: "task",
  private: "privat",
  ai: "ai",
  meetingroom: "meetingroom",
};

export function mapChatType(type: ChatKind): ChatScopeKey {
  return CHAT_SCOPE[type];
}

/** True for a file listed at the top of its space: no folder, task or private chat. */
export function isTopLevelFile(
  file: { folder?: Maybe<Ref>; task?: Maybe<Ref>; privat?: Maybe<Ref>; project?: Maybe<Ref> },
  projectId?: string,
): boolean {
  if (file.folder?.id || file.task?.id || file.privat?.id) return false;
  return projectId === undefined || file.project?.id === projectId;
}

/** The text a mention takes in a message's plain text: sign, label and one space. */
export function mentionText(type: Maybe<string>, label: Maybe<string>): string {
  return `${type === "user" ? "@" : "#"}${label ?? ""} `;
}

/** Where a mention placed at `start` sits in the plain text; `end` is exclusive. */
export function mentionSpan(
  start: number,
  type: Maybe<string>,
  label: Maybe<string>,
): { start: number; end: number } {
  return { start, end: start + mentionText(type, label).length };
}

/** A task's tracked time in seconds: the sum of its entries' durations. */
export function totalTrackedTime(
  trackingTimes: Maybe<ReadonlyArray<Maybe<{ duration?: Maybe<number> }>>>,
): number {
  return (trackingTimes ?? []).reduce((sum, entry) => sum + (entry?.duration ?? 0), 0);
}
