import { isOverdue, isToday } from "@/js/utils/dates";

export type DueTone = "done" | "overdue" | "normal";

/** A state is the completed one when its name, lower-cased, is "completed". */
export function isCompletedState(value: string | null | undefined): boolean {
  return (value ?? "").toLowerCase() === "completed";
}

/** Green when due today or done, red when past, plain otherwise. */
export function dueTone(deadline: string, completed: boolean): DueTone {
  if (completed || isToday(deadline)) return "done";
  return isOverdue(deadline) ? "overdue" : "normal";
}

export const DUE_COLORS: Record<DueTone, string | undefined> = {
  done: "#00945e",
  overdue: "#ff4570",
  normal: undefined,
};

/**
 * The assignees drawn and the count left over: up to three pictures, or two
 * and "+n" when there are more than three.
 */
export function visibleAssignees<T>(people: readonly T[]): { shown: T[]; more: number } {
  if (people.length <= 3) return { shown: [...people], more: 0 };
  return { shown: people.slice(0, 2), more: people.length - 2 };
}

/** "[WEB-12]" from the space's name and the task's number; empty without a number. */
export function taskCode(spaceName: string | null | undefined, idCode: string | null | undefined) {
  if (!idCode) return "";
  return `[${(spaceName ?? "").slice(0, 3).toUpperCase()}-${idCode}]`;
}
