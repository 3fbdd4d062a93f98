import { useApolloClient, useMutation } from "@apollo/client";
import { useCallback } from "react";
import { DEL_TASK } from "@/js/queries/tasks";
import type { DelTaskMutation, DelTaskMutationVariables } from "@/js/types/graphql";
import { findTaskInCache } from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";
import { trackTaskDeleted } from "./analytics";
import { applyTaskDeletion } from "./taskRemoval";

/** Deletes a task: it leaves every list at once and comes back if the service refuses. */
export function useTaskDelete() {
  const client = useApolloClient();
  const [mutate, { loading }] = useMutation<DelTaskMutation, DelTaskMutationVariables>(DEL_TASK);

  const deleteTask = useCallback(
    async (task: { id: string }, delSubtasks?: boolean): Promise<boolean> => {
      const variables: DelTaskMutationVariables =
        delSubtasks === undefined ? { task: task.id } : { task: task.id, delSubtasks };
      const cached = findTaskInCache(client, task.id);
      try {
        const { data } = await mutate({
          variables,
          optimisticResponse: optimisticResponses.delTask({
            task: task.id,
            parentTask: (cached?.parentTask as { id: string } | null | undefined) ?? null,
          }),
          update: (cache, { data: result }) => {
            const id = result?.delTask?.id;
            if (id) applyTaskDeletion(cache, id, delSubtasks);
          },
        });
        if (!data?.delTask) return false;
        trackTaskDeleted(task.id);
        return true;
      } catch (error) {
        console.error("Could not delete the task:", error);
        return false;
      }
    },
    [client, mutate],
  );

  return { delTask: deleteTask, deleteTask, loading };
}
