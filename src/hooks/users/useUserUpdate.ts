import { useCallback } from "react";
import { useApolloClient } from "@apollo/client";
import { EDI_USER, GET_USER } from "@/js/queries/users";
import type { EdiUserMutation, EdiUserMutationVariables, GetUserQuery } from "@/js/types/graphql";
import { optimisticResponses } from "@/utils/optimistic";
import { track } from "../analytics";
import { useCurrentUser } from "./useCurrentUser";

export type UserChanges = Omit<EdiUserMutationVariables, "id"> & { id?: string };

/** Edits the signed-in user's profile. */
export function useUserUpdate() {
  const client = useApolloClient();
  const { user } = useCurrentUser();

  /** Resolves to the saved user, or null when the service refused. */
  const updateUser = useCallback(
    async (changes: UserChanges) => {
      const id = changes.id ?? user?.id;
      if (!id) return null;
      const variables: EdiUserMutationVariables = { ...changes, id };
      try {
        const { data } = await client.mutate<EdiUserMutation, EdiUserMutationVariables>({
          mutation: EDI_USER,
          variables,
          optimisticResponse: optimisticResponses.ediUser({
            ...(user ?? {}),
            ...variables,
          }) as EdiUserMutation,
          update(cache, { data: result }) {
            if (!result?.ediUser) return;
            try {
              cache.writeQuery<GetUserQuery>({
                query: GET_USER,
                data: { getUser: result.ediUser },
              });
            } catch (error) {
              console.error("Error updating the user in the cache:", error);
            }
          },
        });
        if (!data?.ediUser) return null;
        track("user_profile_updated", {
          fields: Object.keys(changes).filter((key) => key !== "id"),
        });
        return data.ediUser;
      } catch (error) {
        console.error("Could not update the profile:", error);
        return null;
      }
    },
    [client, user],
  );

  return { user, updateUser };
}
