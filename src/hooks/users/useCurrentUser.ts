import { useQuery, type WatchQueryFetchPolicy } from "@apollo/client";
import { GET_USER } from "@/js/queries/users";
import type { GetUserQuery } from "@/js/types/graphql";
import { isSignedIn } from "@/utils/service/cookies";

/** The signed-in user; nothing is asked of the service while signed out. */
export function useCurrentUser(fetchPolicy: WatchQueryFetchPolicy = "cache-first") {
  const { data, loading, refetch } = useQuery<GetUserQuery>(GET_USER, {
    fetchPolicy,
    skip: !isSignedIn(),
  });
  return { user: data?.getUser ?? null, loading, refetch };
}
