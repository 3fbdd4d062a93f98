import { useMutation } from "@apollo/client";
import { useCallback } from "react";
import { UPDATE_SUBTASK_POSITION } from "@/js/queries/tasks";
import type {
  UpdateSubtaskPositionMutation,
  UpdateSubtaskPositionMutationVariables,
} from "@/js/types/graphql";
import { updateTaskCache } from "@/utils/cache-utils";
import { calculateNewPosition } from "@/utils/sorting";

/**
 * Moves a subtask among its siblings (given in `sortSubtasks` order): the new
 * position shows at once; the service renumbers the siblings when the gap
 * has worn too thin and publishes them. Answers the new position, or null.
 */
export function useUpdateSubtaskPosition() {
  const [mutate] = useMutation<
    UpdateSubtaskPositionMutation,
    UpdateSubtaskPositionMutationVariables
  >(UPDATE_SUBTASK_POSITION);

  return useCallback(
    (
      subtasks: ReadonlyArray<{ id: string; userPosition?: number | null }>,
      source: number,
      destination: number,
    ) => {
      const task = subtasks[source];
      if (!task || source === destination) return null;
      const position = calculateNewPosition(subtasks, source, destination, "userPosition");
      mutate({
        variables: { task: task.id, position },
        optimisticResponse: { updateSubtaskPosition: true },
        update: (cache, { data }) => {
          if (data?.updateSubtaskPosition) {
            updateTaskCache(cache, { __typename: "Task", id: task.id, userPosition: position });
          }
        },
      }).catch((error: unknown) => console.error("Could not move the subtask:", error));
      return position;
    },
    [mutate],
  );
}
