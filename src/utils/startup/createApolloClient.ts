import { ApolloClient, type NormalizedCacheObject } from "@apollo/client";
import type { GraphQLWsLink } from "@apollo/client/link/subscriptions";
import { createCache, setupCachePersistence } from "./apollo/cache";
import { createApolloLinks } from "./apollo/links";
import { goToSignIn } from "./sessionRejection";

export interface CreatedClient {
  client: ApolloClient<NormalizedCacheObject>;
  wsLink: GraphQLWsLink;
}

/**
 * The page's GraphQL client: the normalised cache (restored in an installed
 * app, without holding up start-up) and the link chain. Every time the socket
 * opens again, active queries are fetched again, so nothing missed while
 * disconnected stays stale.
 */
export function createApolloClient(): CreatedClient {
  const cache = createCache();
  void setupCachePersistence(cache);
  let client: ApolloClient<NormalizedCacheObject> | null = null;
  // The first open finds the queries just loaded; every later one is a
  // reconnection after which events may have been missed.
  let opens = 0;
  const { enhancedLink, wsLink } = createApolloLinks(
    () => {
      opens += 1;
      if (opens === 1) return;
      void client?.refetchQueries({ include: "active" }).catch((error: unknown) => {
        console.warn("Refetching after reconnecting failed:", error);
      });
    },
    { errorLink: { goToSignIn } },
  );
  // The HTTP link already sends the session cookies (credentials "include");
  // the client's own option applies only to a link it builds itself.
  client = new ApolloClient({ link: enhancedLink, cache });
  return { client, wsLink };
}
