import type { ApolloClient } from "@apollo/client";

/**
 * A space's states changed elsewhere: every open board of that space asks
 * for them again (one request, however many watch them).
 */
export function refetchSpaceStates(client: ApolloClient<unknown>, spaceId: string): void {
  for (const query of client.getObservableQueries("active").values()) {
    if (query.queryName === "GetStatesProject" && query.variables?.project === spaceId) {
      query.refetch().catch(() => {});
      return;
    }
  }
}
