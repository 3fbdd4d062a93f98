import { create } from "zustand";

export interface OnboardingAnswers {
  role: string;
  teamSize: string;
  workType: string[];
  currentTools: string[];
  interestedFeatures: string[];
}

export interface OnboardingState {
  answers: OnboardingAnswers;
  setAnswers: (partial: Partial<OnboardingAnswers>) => void;
  reset: () => void;
}

export function emptyAnswers(): OnboardingAnswers {
  return { role: "", teamSize: "", workType: [], currentTools: [], interestedFeatures: [] };
}

export const useOnboardingStore = create<OnboardingState>()((set) => ({
  answers: emptyAnswers(),
  setAnswers: (partial) => set((state) => ({ answers: { ...state.answers, ...partial } })),
  reset: () => set({ answers: emptyAnswers() }),
}));
