import { useApolloClient, useMutation } from "@apollo/client";
import { useCallback } from "react";
import { DUPLICATE_TASK } from "@/js/queries/tasks";
import type { DuplicateTaskMutation, DuplicateTaskMutationVariables } from "@/js/types/graphql";
import { generateCuid } from "@/js/utils/ids";
import { findTaskInCache, updateEventCache, updateTaskCache } from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";
import { trackTaskCreated } from "./analytics";

export type DuplicatedTask = NonNullable<DuplicateTaskMutation["duplicateTask"]>;

/** "Duplicate": a copy right after its source, shown at once; null when refused. */
export function useTaskDuplicate() {
  const client = useApolloClient();
  const [mutate, { loading }] = useMutation<DuplicateTaskMutation, DuplicateTaskMutationVariables>(
    DUPLICATE_TASK,
  );

  const duplicateTask = useCallback(
    async (task: { id: string }): Promise<DuplicatedTask | null> => {
      const variables = { id: generateCuid(), task: task.id };
      const source = findTaskInCache(client, task.id);
      try {
        const { data } = await mutate({
          variables,
          optimisticResponse: source
            ? (optimisticResponses.duplicateTask(variables, source) as DuplicateTaskMutation)
            : undefined,
          update: (cache, { data: result }) => {
            if (!result?.duplicateTask) return;
            updateTaskCache(cache, result.duplicateTask);
            updateEventCache(cache, result.duplicateTask);
          },
        });
        const copy = data?.duplicateTask ?? null;
        if (copy) trackTaskCreated(copy.id);
        return copy;
      } catch (error) {
        console.error("Could not duplicate the task:", error);
        return null;
      }
    },
    [client, mutate],
  );

  return { duplicateTask, loading };
}
