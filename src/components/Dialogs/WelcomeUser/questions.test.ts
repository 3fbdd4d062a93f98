import { describe, expect, it } from "vitest";
import { emptyAnswers, type OnboardingAnswers } from "@/components/stores/onboarding";
import {
  QUESTIONS,
  allChosen,
  canGoNext,
  choose,
  questionIds,
  toggleAll,
  type QuestionField,
} from "./questions";

const question = (field: QuestionField) => QUESTIONS.find((item) => item.field === field)!;
const answers = (partial: Partial<OnboardingAnswers> = {}) => ({ ...emptyAnswers(), ...partial });
const ALL_FEATURES = questionIds(question("interestedFeatures"));

describe("welcome questions", () => {
  it("asks the five questions in order, every choice id once per question", () => {
    expect(QUESTIONS.map((item) => item.field)).toEqual([
      "role",
      "teamSize",
      "workType",
      "currentTools",
      "interestedFeatures",
    ]);
    for (const item of QUESTIONS) {
      const ids = questionIds(item);
      expect(new Set(ids).size).toBe(ids.length);
    }
    expect(ALL_FEATURES).toHaveLength(16);
    expect(questionIds(question("currentTools"))).toHaveLength(18);
  });

  it.each<[string, QuestionField, Partial<OnboardingAnswers>, boolean]>([
    ["role blocks Next until one is chosen", "role", {}, false],
    ["role enables Next once chosen", "role", { role: "founder" }, true],
    ["team size blocks Next until one is chosen", "teamSize", {}, false],
    ["team size enables Next once chosen", "teamSize", { teamSize: "2-5" }, true],
    ["work type blocks Next with none chosen", "workType", {}, false],
    ["work type enables Next with one chosen", "workType", { workType: ["sales"] }, true],
    ["a role answer does not enable the team-size question", "teamSize", { role: "other" }, false],
    ["tools never block Next", "currentTools", {}, true],
    ["features never block Next", "interestedFeatures", {}, true],
  ])("%s", (_, field, given, enabled) => {
    expect(canGoNext(question(field), answers(given))).toBe(enabled);
  });

  it.each<[string, QuestionField, Partial<OnboardingAnswers>, string, Partial<OnboardingAnswers>]>([
    [
      "a single choice replaces the answer",
      "role",
      { role: "founder" },
      "freelancer",
      { role: "freelancer" },
    ],
    [
      "choosing the same single choice keeps it",
      "teamSize",
      { teamSize: "2-5" },
      "2-5",
      { teamSize: "2-5" },
    ],
    [
      "several choices keep the earlier ones",
      "workType",
      { workType: ["marketing"] },
      "sales",
      { workType: ["marketing", "sales"] },
    ],
    [
      "choosing a chosen item again removes only it",
      "workType",
      { workType: ["marketing", "sales"] },
      "marketing",
      { workType: ["sales"] },
    ],
    ["tools toggle in the list", "currentTools", {}, "slack", { currentTools: ["slack"] }],
    [
      "features toggle in the list",
      "interestedFeatures",
      { interestedFeatures: ["chat"] },
      "chat",
      { interestedFeatures: [] },
    ],
  ])("%s", (_, field, given, id, expected) => {
    expect(choose(question(field), answers(given), id)).toEqual(expected);
  });

  it("choosing does not change the list it was given", () => {
    const before = answers({ workType: ["marketing"] });
    choose(question("workType"), before, "sales");
    expect(before.workType).toEqual(["marketing"]);
  });

  it.each<[string, string[], boolean, string[]]>([
    ["Select All with none chosen sets every feature", [], false, ALL_FEATURES],
    [
      "Select All with some chosen sets every feature in order",
      ["github", "tasks"],
      false,
      ALL_FEATURES,
    ],
    ["Deselect All when every feature is chosen empties the list", ALL_FEATURES, true, []],
    [
      "every feature chosen in another order still counts as all",
      [...ALL_FEATURES].reverse(),
      true,
      [],
    ],
  ])("%s", (_, chosen, everyChosen, expected) => {
    const given = answers({ interestedFeatures: chosen });
    const features = question("interestedFeatures");
    expect(allChosen(features, given)).toBe(everyChosen);
    expect(toggleAll(features, given)).toEqual({ interestedFeatures: expected });
  });
});
