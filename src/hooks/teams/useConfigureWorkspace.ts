import { useCallback } from "react";
import { useApolloClient } from "@apollo/client";
import { CONFIGURE_WORKSPACE, GET_TEAM } from "@/js/queries/teams";
import type {
  ConfigureWorkspaceMutation,
  ConfigureWorkspaceMutationVariables,
  GetTeamQuery,
  TeamOnboardingInput,
} from "@/js/types/graphql";
import { findItemInCache } from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";

/** Stores a team's onboarding answers. */
export function useConfigureWorkspace() {
  const client = useApolloClient();

  /** Resolves to the confirmed team, or null when the service refused. */
  const configureWorkspace = useCallback(
    async ({ teamId, onboarding }: { teamId: string; onboarding: TeamOnboardingInput }) => {
      try {
        const { data } = await client.mutate<
          ConfigureWorkspaceMutation,
          ConfigureWorkspaceMutationVariables
        >({
          mutation: CONFIGURE_WORKSPACE,
          variables: { team: teamId, onboarding },
          optimisticResponse: optimisticResponses.configureWorkspace(
            { team: teamId, onboarding },
            findItemInCache(client, teamId, "Team"),
          ) as ConfigureWorkspaceMutation,
          update(cache, { data: result }) {
            const team = result?.configureWorkspace;
            if (!team) return;
            try {
              // The answer becomes the current team, unless another one is current.
              const current = cache.readQuery<GetTeamQuery>({ query: GET_TEAM });
              if (current?.getTeam && current.getTeam.id !== team.id) return;
              cache.writeQuery<GetTeamQuery>({ query: GET_TEAM, data: { getTeam: team } });
            } catch (error) {
              console.error("Error updating the team in the cache:", error);
            }
          },
        });
        return data?.configureWorkspace ?? null;
      } catch (error) {
        console.error("Could not save the workspace answers:", error);
        return null;
      }
    },
    [client],
  );

  return { configureWorkspace };
}
