import type { OnboardingAnswers } from "@/components/stores/onboarding";
import type { TeamOnboardingInput } from "@/js/types/graphql";

/** Which answer a question fills. */
export type QuestionField = keyof OnboardingAnswers;

export interface ChoiceGroup {
  /** Translation key of the group's heading; ungrouped choices have none. */
  heading?: string;
  ids: readonly string[];
}

export interface Question {
  field: QuestionField;
  /** One id replaces the answer, or several ids are toggled in a list. */
  choice: "one" | "several";
  /** Whether "Next" waits for a choice. */
  required: boolean;
  /** Offers "Select All" / "Deselect All". */
  selectAll?: boolean;
  /** Whether the question has a subtitle (`onboarding.welcome.<field>.subtitle`). */
  subtitle: boolean;
  groups: readonly ChoiceGroup[];
}

// Labels live under onboarding.welcome.<field>.choices.<id>, titles and
// subtitles under onboarding.welcome.<field>.title / .subtitle, group headings
// under onboarding.welcome.<field>.groups.<name>.
export const QUESTIONS: readonly Question[] = [
  {
    field: "role",
    choice: "one",
    required: true,
    subtitle: true,
    groups: [
      {
        ids: [
          "founder",
          "team_lead",
          "project_manager",
          "agency_owner",
          "individual",
          "freelancer",
          "other",
        ],
      },
    ],
  },
  {
    field: "teamSize",
    choice: "one",
    required: true,
    subtitle: true,
    groups: [{ ids: ["just_me", "2-5", "6-15", "16-50", "50+"] }],
  },
  {
    field: "workType",
    choice: "several",
    required: true,
    subtitle: true,
    groups: [
      {
        ids: [
          "software",
          "marketing",
          "sales",
          "design",
          "hr",
          "finance",
          "operations",
          "consulting",
          "education",
          "other",
        ],
      },
    ],
  },
  {
    field: "currentTools",
    choice: "several",
    required: false,
    subtitle: true,
    groups: [
      {
        heading: "task_management",
        ids: ["clickup", "asana", "trello", "monday", "jira", "linear"],
      },
      { heading: "communication", ids: ["slack", "ms_teams", "discord", "whatsapp"] },
      { heading: "video_calls", ids: ["zoom", "google_meet", "loom"] },
      {
        heading: "docs_files",
        ids: ["notion", "google_docs", "airtable", "dropbox", "google_drive"],
      },
    ],
  },
  {
    field: "interestedFeatures",
    choice: "several",
    required: false,
    selectAll: true,
    subtitle: false,
    groups: [
      { heading: "core", ids: ["tasks", "docs", "chat", "video", "files", "calendar"] },
      {
        heading: "ai",
        ids: ["ai_brain", "ai_agents", "ai_search", "voice_to_text", "ai_writing"],
      },
      {
        heading: "other",
        ids: [
          "github",
          "google_calendar",
          "time_tracking",
          "employee_analytics",
          "recurrent_tasks",
        ],
      },
    ],
  },
];

export function questionIds(question: Question): string[] {
  return question.groups.flatMap((group) => group.ids);
}

/** The ids chosen for a question, single answers included as a one-item list. */
export function chosenIds(question: Question, answers: OnboardingAnswers): readonly string[] {
  const value = answers[question.field];
  if (Array.isArray(value)) return value;
  return value ? [value] : [];
}

export function isChosen(question: Question, answers: OnboardingAnswers, id: string): boolean {
  return chosenIds(question, answers).includes(id);
}

/** "Next" waits for a choice only on the questions that need one. */
export function canGoNext(question: Question, answers: OnboardingAnswers): boolean {
  return !question.required || chosenIds(question, answers).length > 0;
}

/** The answer after choosing an id: a single choice replaces, several toggle it. */
export function choose(
  question: Question,
  answers: OnboardingAnswers,
  id: string,
): Partial<OnboardingAnswers> {
  if (question.choice === "one") return { [question.field]: id };
  const list = chosenIds(question, answers);
  const next = list.includes(id) ? list.filter((item) => item !== id) : [...list, id];
  return { [question.field]: next };
}

/** Every choice of the question is chosen ("Deselect All" then shows instead of "Select All"). */
export function allChosen(question: Question, answers: OnboardingAnswers): boolean {
  const list = chosenIds(question, answers);
  return questionIds(question).every((id) => list.includes(id));
}

/** "Select All" chooses every id in order; "Deselect All" empties the list. */
export function toggleAll(
  question: Question,
  answers: OnboardingAnswers,
): Partial<OnboardingAnswers> {
  return { [question.field]: allChosen(question, answers) ? [] : questionIds(question) };
}

/** What "Setup Workspace" stores: the five answers, the set-up marked done. The
 * team's other flags are left out, so the service keeps them as stored. */
export function setupOnboarding(answers: OnboardingAnswers): TeamOnboardingInput {
  return {
    role: answers.role,
    teamSize: answers.teamSize,
    workType: [...answers.workType],
    currentTools: [...answers.currentTools],
    interestedFeatures: [...answers.interestedFeatures],
    setupWorkspace: true,
  };
}
