import { ApolloClient, HttpLink, InMemoryCache } from "@apollo/client";
import { REFRESH_TOKEN } from "@/js/queries/auth";
import { GRAPHQL_URL } from "@/utils/service/addresses";

/**
 * Renews the session cookies. Every call runs on a client of its own, outside
 * the main link chain, so a failed refresh never loops back into the error
 * link; two operations that expire together each refresh on their own.
 */
export async function refreshToken(uri: string = GRAPHQL_URL): Promise<void> {
  const client = new ApolloClient({
    link: new HttpLink({ uri, credentials: "include" }),
    cache: new InMemoryCache(),
  });
  try {
    await client.mutate({ mutation: REFRESH_TOKEN, fetchPolicy: "no-cache" });
  } catch (error) {
    console.error("Token refresh failed:", error);
    throw error;
  } finally {
    client.stop();
  }
}
