import { useMutation } from "@apollo/client";
import { useCallback } from "react";
import { track } from "@/hooks/analytics";
import { SET_PROJECT } from "@/js/queries/spaces";
import type { SetProjectMutation, SetProjectMutationVariables } from "@/js/types/graphql";
import { updateSpaceCache } from "@/utils/cache-utils";

export type SpaceRecord = NonNullable<SetProjectMutation["setProject"]>;

/**
 * Creates a space. Nothing is predicted: the new space appears once the
 * service has made it. Resolves to the space, or null when refused (the
 * transport has told the user).
 */
export function useSpaceCreate() {
  const [mutate, { loading }] = useMutation<SetProjectMutation, SetProjectMutationVariables>(
    SET_PROJECT,
  );
  const createSpace = useCallback(
    async (variables: SetProjectMutationVariables): Promise<SpaceRecord | null> => {
      try {
        const { data } = await mutate({
          variables,
          update: (cache, { data: result }) => {
            if (result?.setProject) updateSpaceCache(cache, result.setProject);
          },
        });
        const created = data?.setProject ?? null;
        if (created) track("space_created", { spaceId: created.id });
        return created;
      } catch (error) {
        console.error("Could not create the space:", error);
        return null;
      }
    },
    [mutate],
  );
  return { createSpace, loading };
}
