import { useMutation } from "@apollo/client";
import { useCallback } from "react";
import { track } from "@/hooks/analytics";
import { EDI_PROJECT } from "@/js/queries/spaces";
import type { EdiProjectMutation, EdiProjectMutationVariables } from "@/js/types/graphql";
import { updateSpaceCache } from "@/utils/cache-utils";

export type EditedSpace = NonNullable<EdiProjectMutation["ediProject"]>;

/** Saves a space's name, logo and members; resolves to the space, or null when refused. */
export function useSpaceUpdate() {
  const [mutate, { loading }] = useMutation<EdiProjectMutation, EdiProjectMutationVariables>(
    EDI_PROJECT,
  );
  const updateSpace = useCallback(
    async (variables: EdiProjectMutationVariables): Promise<EditedSpace | null> => {
      try {
        const { data } = await mutate({
          variables,
          update: (cache, { data: result }) => {
            if (result?.ediProject) updateSpaceCache(cache, result.ediProject);
          },
        });
        const saved = data?.ediProject ?? null;
        if (saved) track("space_updated", { spaceId: saved.id });
        return saved;
      } catch (error) {
        console.error("Could not save the space:", error);
        return null;
      }
    },
    [mutate],
  );
  return { updateSpace, loading };
}
