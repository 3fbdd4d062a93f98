import { create } from "zustand";

// Questions the task hooks ask before deleting; the screens render them
// (they show over any open dialog, like the space leave question).

export interface TaskToDelete {
  id: string;
  name?: string | null;
  color?: string | null;
  logo?: string | null;
}

export interface StateToDelete {
  id: string;
  value?: string | null;
  icon?: number | null;
}

interface TaskQuestions {
  /** The task whose deletion is being asked, and whether it has subtasks among the loaded tasks. */
  deleteTask: { task: TaskToDelete; hasSubtasks: boolean } | null;
  /** The state whose deletion is being asked. */
  deleteState: StateToDelete | null;
  /** The "New Section" dialog is open. */
  newSection: boolean;
  set: (question: Partial<Omit<TaskQuestions, "set" | "dismiss">>) => void;
  dismiss: () => void;
}

export const useTaskQuestions = create<TaskQuestions>()((set) => ({
  deleteTask: null,
  deleteState: null,
  newSection: false,
  set: (question) => set(question),
  dismiss: () => set({ deleteTask: null, deleteState: null, newSection: false }),
}));
