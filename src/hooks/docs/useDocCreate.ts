import { useApolloClient, useMutation } from "@apollo/client";
import { useCallback } from "react";
import { useNavigate } from "react-router-dom";
import { SET_WORKSPACE } from "@/js/queries/docs";
import type { SetWorkspaceMutation, SetWorkspaceMutationVariables } from "@/js/types/graphql";
import { generateCuid } from "@/js/utils/ids";
import { DEFAULT_DOC_DESCRIPTION } from "@/js/utils/records";
import { findFolderInCache, updateDocCache } from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";

/** The address of a doc, inside its folder when it has one. */
export function docAddress(space: string | null, folder: string | null, doc: string): string {
  const base = `/${space ?? "overview"}/docs`;
  return folder ? `${base}/${folder}/d/${doc}` : `${base}/d/${doc}`;
}

/**
 * "New Doc": an empty doc in the space in view, and in the folder in view when
 * the cache knows that folder. It shows in the lists at once; the browser moves
 * to it once the service has it, so a refused create leaves the page alone.
 */
export function useDocCreate() {
  const client = useApolloClient();
  const navigate = useNavigate();
  const [mutate] = useMutation<SetWorkspaceMutation, SetWorkspaceMutationVariables>(SET_WORKSPACE);
  return useCallback(
    async (space: string | null, folder: string | null) => {
      const knownFolder = folder && findFolderInCache(client, folder) ? folder : null;
      const variables = {
        id: generateCuid(),
        project: space,
        folder: knownFolder,
        description: DEFAULT_DOC_DESCRIPTION,
      };
      try {
        const { data } = await mutate({
          variables,
          optimisticResponse: optimisticResponses.setDoc(variables) as SetWorkspaceMutation,
          update: (cache, { data: answer }) => {
            if (answer?.setWorkspace) updateDocCache(cache, answer.setWorkspace);
          },
        });
        const doc = data?.setWorkspace;
        if (doc) navigate(docAddress(space, doc.folder?.id ?? null, doc.id));
        return doc ?? null;
      } catch {
        // The error link has told the user why.
        return null;
      }
    },
    [client, mutate, navigate],
  );
}
