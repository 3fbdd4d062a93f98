import type { TaskListScope } from "./taskList";
import { useTaskData } from "./useTaskData";

export type { SpaceTask } from "./useTaskData";

/** The task list of a space, for the read-only preview until the board replaces it. */
export function useSpaceTasks({ space, list }: TaskListScope) {
  const { tasks, loading, error, refetch } = useTaskData({ project: space, list });
  return { tasks, loading, error, refetch };
}
