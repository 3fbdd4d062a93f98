import { useApolloClient, useMutation } from "@apollo/client";
import { useCallback } from "react";
import { CREATE_STATE } from "@/js/queries/states";
import type { CreateStateMutation, CreateStateMutationVariables } from "@/js/types/graphql";
import { updateStateCache } from "@/utils/cache-utils";
import { findHighestPosition } from "@/utils/sorting";
import { cachedStates } from "./predict";
import { useTaskContext } from "./taskContext";
import { useTaskQuestions } from "./taskQuestions";

export type CreatedState = NonNullable<CreateStateMutation["createState"]>;

/**
 * Adds states (board columns) to a space. The service names the state, so it
 * shows once answered, at the end of its space's columns.
 */
export function useTaskStateCreate() {
  const client = useApolloClient();
  const { space } = useTaskContext();
  const ask = useTaskQuestions((state) => state.set);
  const dismiss = useTaskQuestions((state) => state.dismiss);
  const [mutate, { loading }] = useMutation<CreateStateMutation, CreateStateMutationVariables>(
    CREATE_STATE,
  );

  const createState = useCallback(
    async (project: string, value: string, position = 1): Promise<CreatedState | null> => {
      try {
        const { data } = await mutate({
          variables: { project, value, position },
          update: (cache, { data: result }) => {
            if (result?.createState) updateStateCache(cache, result.createState, project);
          },
        });
        return data?.createState ?? null;
      } catch (error) {
        console.error("Could not create the state:", error);
        return null;
      }
    },
    [mutate],
  );

  /** Opens the "New Section" dialog; only inside a space. */
  const addSection = useCallback(() => {
    if (space) ask({ newSection: true });
  }, [ask, space]);

  /** "Create" in the "New Section" dialog: a state after the route's space's last one. */
  const createSection = useCallback(
    (value: string) => {
      dismiss();
      if (!space) return Promise.resolve(null);
      const states = cachedStates(client.cache, space) ?? [];
      const position = states.length === 0 ? 1 : findHighestPosition(states, "position") + 1;
      return createState(space, value, position);
    },
    [client, createState, dismiss, space],
  );

  return { createState, addSection, createSection, closeSection: dismiss, loading };
}
