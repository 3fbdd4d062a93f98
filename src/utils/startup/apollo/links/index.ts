import { ApolloLink, HttpLink, split } from "@apollo/client";
import { GraphQLWsLink } from "@apollo/client/link/subscriptions";
import { getMainDefinition } from "@apollo/client/utilities";
import { Kind, OperationTypeNode, type DocumentNode } from "graphql";
import { GRAPHQL_URL } from "@/utils/service/addresses";
import { createErrorLink, type ErrorLinkDeps } from "./errorLink";
import { createWsClient } from "./wsClient";

export interface ApolloLinks {
  /** The error link, then the split between the socket and HTTP. */
  enhancedLink: ApolloLink;
  wsLink: GraphQLWsLink;
}

export interface ApolloLinkOptions {
  httpUri?: string;
  wsUrl?: string;
  errorLink?: Partial<ErrorLinkDeps>;
  /** Replaces the HTTP link (tests). */
  httpLink?: ApolloLink;
}

export function isSubscription(query: DocumentNode): boolean {
  const definition = getMainDefinition(query);
  return (
    definition.kind === Kind.OPERATION_DEFINITION &&
    definition.operation === OperationTypeNode.SUBSCRIPTION
  );
}

/**
 * The link chain of the page's GraphQL client. Subscriptions go over the
 * socket, everything else over HTTP with the session cookies; neither path adds
 * an authorization header. `onConnected` runs every time the socket opens.
 */
export function createApolloLinks(
  onConnected: () => void,
  options: ApolloLinkOptions = {},
): ApolloLinks {
  const wsLink = new GraphQLWsLink(createWsClient({ url: options.wsUrl, onConnected }));
  const httpLink =
    options.httpLink ??
    new HttpLink({ uri: options.httpUri ?? GRAPHQL_URL, credentials: "include" });
  const transport = split(({ query }) => isSubscription(query), wsLink, httpLink);
  return { enhancedLink: ApolloLink.from([createErrorLink(options.errorLink), transport]), wsLink };
}

export { refreshToken } from "./refreshToken";
export { fetchAI, fetchBrain, handleRateLimitRetry } from "./jsonFetch";
