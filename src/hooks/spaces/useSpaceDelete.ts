import { useMutation } from "@apollo/client";
import { useCallback } from "react";
import { useNavigate } from "react-router-dom";
import { useDashboardStore } from "@/components/stores";
import { track } from "@/hooks/analytics";
import { DEL_PROJECT } from "@/js/queries/spaces";
import type { DelProjectMutation, DelProjectMutationVariables } from "@/js/types/graphql";
import { removeProjectFromCache } from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";
import { useLeaveConfirmation } from "./leaveConfirmation";
import { pathAfterLeaving } from "./spaceList";
import { useSpaceData, type Space } from "./useSpaceData";

/**
 * Leaving a space: it goes from the list at once and comes back if the
 * service refuses. `handleDelete` asks first; `leave` does not.
 */
export function useSpaceDelete() {
  const [mutate, { loading }] = useMutation<DelProjectMutation, DelProjectMutationVariables>(
    DEL_PROJECT,
  );
  const navigate = useNavigate();
  const setModal = useDashboardStore((state) => state.setModal);
  const ask = useLeaveConfirmation((state) => state.ask);
  const { spaces } = useSpaceData(null, { skip: true });

  const leave = useCallback(
    async (spaceId: string): Promise<void> => {
      const variables = { project: spaceId };
      const sent = mutate({
        variables,
        optimisticResponse: optimisticResponses.delProject(variables),
        update: (cache, { data }) => {
          const id = data?.delProject?.id;
          if (id) removeProjectFromCache(cache, id);
        },
      });
      setModal(null);
      navigate(pathAfterLeaving(spaces, spaceId));
      try {
        const { data } = await sent;
        if (data?.delProject) track("space_deleted", { spaceId });
      } catch (error) {
        console.error("Could not leave the space:", error);
      }
    },
    [mutate, navigate, setModal, spaces],
  );

  // The personal space is never left (the service refuses it too).
  const handleDelete = useCallback(
    (space: Space) => {
      if (!space.isPersonal) ask(space);
    },
    [ask],
  );

  return { handleDelete, leave, loading };
}
