import { useCallback, useMemo } from "react";
import {
  ONBOARDING_STEPS,
  completedOnboardingSteps,
  getOnboardingChecklist,
  type OnboardingChecklistValues,
  type OnboardingStep,
} from "@/js/utils/records";
import { useUserUpdate } from "./useUserUpdate";

/** The getting-started checklist of the signed-in user. */
export function useOnboardingChecklist() {
  const { user, updateUser } = useUserUpdate();
  const checklist = useMemo<OnboardingChecklistValues>(
    () => getOnboardingChecklist(user ?? {}),
    [user],
  );

  // The whole checklist is sent: the service stores it as one value.
  const save = useCallback(
    (change: Partial<OnboardingChecklistValues>) => {
      if (!user) return Promise.resolve(null);
      return updateUser({ id: user.id, onboardingChecklist: { ...checklist, ...change } });
    },
    [checklist, updateUser, user],
  );

  const completed = completedOnboardingSteps(checklist);
  return {
    checklist,
    completedCount: completed,
    totalCount: ONBOARDING_STEPS.length,
    allCompleted: completed === ONBOARDING_STEPS.length,
    dismissed: checklist.dismissed,
    markComplete: (step: OnboardingStep) => save({ [step]: true }),
    dismissChecklist: () => save({ dismissed: true }),
    restoreChecklist: () => save({ dismissed: false }),
  };
}
