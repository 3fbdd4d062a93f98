import type { TaskDataFragment } from "@/js/types/graphql";

/** The route's list value for tasks that belong to no list. */
export const UNASSIGNED_LIST = "unassigned";

export interface TaskListScope {
  /** The space in view; null for every space of the user. */
  space: string | null;
  /** A list (sprint) id, "unassigned", or undefined for every task. */
  list?: string;
}

type ListedTask = Pick<TaskDataFragment, "id" | "stateProject" | "sprint" | "project">;

/**
 * The tasks a task list shows: those with a state, of the space in view, and
 * of the route's list when one is given. Subtasks stay in, as in the board.
 */
export function tasksInScope<T extends ListedTask>(
  tasks: ReadonlyArray<T | null | undefined>,
  { space, list }: TaskListScope,
): T[] {
  return tasks.filter((task): task is T => {
    if (!task?.stateProject) return false;
    // A task just moved away may linger in the list until the service answers.
    if (space !== null && task.project && task.project.id !== space) return false;
    if (list === undefined || list === "") return true;
    if (list === UNASSIGNED_LIST) return !task.sprint;
    return task.sprint?.id === list;
  });
}
