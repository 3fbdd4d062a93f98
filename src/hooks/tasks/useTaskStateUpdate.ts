import { useApolloClient, useMutation } from "@apollo/client";
import { useCallback } from "react";
import { UPDATE_STATE, UPDATE_STATES } from "@/js/queries/states";
import type {
  UpdateStateMutation,
  UpdateStateMutationVariables,
  UpdateStatesMutation,
  UpdateStatesMutationVariables,
} from "@/js/types/graphql";
import { findStateProjectInCache, setStatesInCache, updateStateCache } from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";
import { useTaskContext } from "./taskContext";

export type UpdatedState = NonNullable<UpdateStateMutation["updateState"]>;

/** Renames, re-icons and reorders states; every change shows at once. */
export function useTaskStateUpdate() {
  const client = useApolloClient();
  const { space } = useTaskContext();
  const [mutateState, { loading }] = useMutation<UpdateStateMutation, UpdateStateMutationVariables>(
    UPDATE_STATE,
  );
  const [mutateOrder] = useMutation<UpdateStatesMutation, UpdateStatesMutationVariables>(
    UPDATE_STATES,
  );

  const updateState = useCallback(
    async (variables: UpdateStateMutationVariables): Promise<UpdatedState | null> => {
      const cached = findStateProjectInCache(client, variables.state);
      try {
        const { data } = await mutateState({
          variables,
          optimisticResponse: optimisticResponses.updateState(variables, cached),
          update: (cache, { data: result }) => {
            if (result?.updateState && space) updateStateCache(cache, result.updateState, space);
          },
        });
        return data?.updateState ?? null;
      } catch (error) {
        console.error("Could not update the state:", error);
        return null;
      }
    },
    [client, mutateState, space],
  );

  /**
   * Stores a new column order of a space (the route's unless given): the
   * states' new positions, pairwise, in one request.
   */
  const updateTaskStatesPositions = useCallback(
    async (ids: string[], positions: number[], project = space): Promise<boolean> => {
      const order = ids
        .map((id, index) => ({ id, position: positions[index] }))
        .sort((a, b) => a.position - b.position);
      try {
        const { data } = await mutateOrder({
          variables: { ids, positions },
          optimisticResponse: { updateStates: true },
          update: (cache, { data: result }) => {
            if (result?.updateStates && project) setStatesInCache(cache, project, order);
          },
        });
        return data?.updateStates === true;
      } catch (error) {
        console.error("Could not reorder the states:", error);
        return false;
      }
    },
    [mutateOrder, space],
  );

  return { updateState, updateTaskStatesPositions, loading };
}
