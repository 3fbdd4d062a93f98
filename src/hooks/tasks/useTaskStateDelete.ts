import { useApolloClient, useMutation } from "@apollo/client";
import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import { showToast } from "@/cindera";
import { DELETE_STATE } from "@/js/queries/states";
import type { DeleteStateMutation, DeleteStateMutationVariables } from "@/js/types/graphql";
import {
  findStateProjectInCache,
  moveStateTasksInCache,
  removeStateFromCache,
} from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";
import { cachedStates } from "./predict";
import { firstState } from "./taskCreation";
import { useTaskContext } from "./taskContext";
import { useTaskQuestions, type StateToDelete } from "./taskQuestions";

/**
 * Deletes states. The state's tasks move to the first remaining state, as
 * the service moves them; a space keeps at least one state.
 */
export function useTaskStateDelete() {
  const client = useApolloClient();
  const { t } = useTranslation();
  const { space } = useTaskContext();
  const ask = useTaskQuestions((state) => state.set);
  const dismiss = useTaskQuestions((state) => state.dismiss);
  const [mutate, { loading }] = useMutation<DeleteStateMutation, DeleteStateMutationVariables>(
    DELETE_STATE,
  );

  const removeState = useCallback(
    async (stateId: string, project = space): Promise<boolean> => {
      const variables = { state: stateId };
      try {
        const { data } = await mutate({
          variables,
          optimisticResponse: optimisticResponses.deleteState(
            variables,
            findStateProjectInCache(client, stateId),
          ),
          update: (cache, { data: result }) => {
            const id = result?.deleteState?.id;
            if (!id) return;
            const rest = (cachedStates(cache, project) ?? []).filter((state) => state.id !== id);
            moveStateTasksInCache(cache, id, firstState(rest));
            removeStateFromCache(cache, id);
          },
        });
        return Boolean(data?.deleteState);
      } catch (error) {
        console.error("Could not delete the state:", error);
        return false;
      }
    },
    [client, mutate, space],
  );

  /** "Delete" in a column's menu: asks first, unless it is the space's last state. */
  const handleDeleteState = useCallback(
    (state: StateToDelete) => {
      if ((cachedStates(client.cache, space)?.length ?? 0) < 2) {
        showToast({
          variant: "warning",
          title: t("tasks.last_state_title"),
          description: t("tasks.last_state_text"),
        });
        return;
      }
      ask({ deleteState: state });
    },
    [ask, client, space, t],
  );

  /** "Delete" in the question. */
  const confirmDeleteState = useCallback(() => {
    const state = useTaskQuestions.getState().deleteState;
    dismiss();
    return state ? removeState(state.id) : Promise.resolve(false);
  }, [dismiss, removeState]);

  return {
    removeState,
    handleDeleteState,
    confirmDeleteState,
    cancelDeleteState: dismiss,
    loading,
  };
}
