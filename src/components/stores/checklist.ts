import { create } from "zustand";

export type ChecklistModal =
  "main" | "learnBasics" | "aiAgents" | "inviteTeam" | "personalizePlatform" | "configureWorkspace";

export interface ChecklistState {
  /** The open getting-started dialog, none when closed. */
  modalType: ChecklistModal | null;
  setModalType: (value: ChecklistModal | null) => void;
  reset: () => void;
}

export const useChecklistStore = create<ChecklistState>()((set) => ({
  modalType: null,
  setModalType: (modalType) => set({ modalType }),
  reset: () => set({ modalType: null }),
}));
