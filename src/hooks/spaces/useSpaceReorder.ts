import { useMutation } from "@apollo/client";
import { useCallback } from "react";
import { UPDATE_SPACE_POSITION } from "@/js/queries/spaces";
import type {
  UpdateSpacePositionMutation,
  UpdateSpacePositionMutationVariables,
} from "@/js/types/graphql";
import { updateSpaceCache } from "@/utils/cache-utils";
import { reorderSpace } from "./reorder";

interface Placeable {
  id: string;
  position?: number | null;
  isPersonal?: boolean | null;
}

/**
 * Moves a space in the sidebar: the new position is predicted into the cached
 * space list at once and kept when the service agrees; a failure rolls it back
 * (the transport shows the error). Answers the move, or null when nothing moves.
 */
export function useSpaceReorder() {
  const [mutate] = useMutation<UpdateSpacePositionMutation, UpdateSpacePositionMutationVariables>(
    UPDATE_SPACE_POSITION,
  );
  return useCallback(
    <T extends Placeable>(spaces: readonly T[], source: number, destination: number) => {
      const move = reorderSpace(spaces, source, destination);
      if (!move) return null;
      mutate({
        variables: { project: move.id, position: move.position },
        optimisticResponse: { updateSpacePosition: true },
        update: (cache, { data }) => {
          if (data?.updateSpacePosition !== true) return;
          updateSpaceCache(cache, { __typename: "Project", id: move.id, position: move.position });
        },
      }).catch(() => {});
      return move;
    },
    [mutate],
  );
}
