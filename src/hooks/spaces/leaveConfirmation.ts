import { create } from "zustand";
import type { Space } from "./useSpaceData";

interface LeaveConfirmation {
  /** The space whose leave confirmation is showing, if any. */
  space: Space | null;
  ask: (space: Space) => void;
  dismiss: () => void;
}

// Kept apart from the dashboard's `modal`, so the question can show over the
// space dialog it may be asked from.
export const useLeaveConfirmation = create<LeaveConfirmation>()((set) => ({
  space: null,
  ask: (space) => set({ space }),
  dismiss: () => set({ space: null }),
}));
