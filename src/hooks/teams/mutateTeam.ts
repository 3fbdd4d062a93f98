import type { ApolloClient, DocumentNode } from "@apollo/client";
import type { TeamData } from "@/js/types/records";
import { updateTeamCache } from "@/utils/cache-utils";

/**
 * Runs a team mutation with its prediction; the cache helper places the team
 * on both passes. Resolves to the confirmed team, or null when the service
 * refused (the error link has told the user; the prediction is rolled back).
 */
export async function mutateTeam<Vars extends Record<string, unknown>>(
  client: ApolloClient<unknown>,
  request: {
    mutation: DocumentNode;
    field: string;
    variables: Vars;
    optimisticResponse: Record<string, unknown>;
    currentUserId: string | null;
  },
): Promise<TeamData | null> {
  const { field, currentUserId } = request;
  try {
    const { data } = await client.mutate<Record<string, TeamData | null>, Vars>({
      mutation: request.mutation,
      variables: request.variables,
      optimisticResponse: request.optimisticResponse as Record<string, TeamData>,
      update(cache, { data: result }) {
        const team = result?.[field];
        if (team) updateTeamCache(cache, team, currentUserId);
      },
    });
    return data?.[field] ?? null;
  } catch (error) {
    console.error(`Could not run ${field}:`, error);
    return null;
  }
}
