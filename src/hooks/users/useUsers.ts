import { useMemo } from "react";
import { useQuery, type WatchQueryFetchPolicy } from "@apollo/client";
import { GET_USERS } from "@/js/queries/users";
import type { GetUsersQuery } from "@/js/types/graphql";

export type TeamUser = NonNullable<NonNullable<GetUsersQuery["getUsers"]>[number]>;

const NONE: TeamUser[] = [];

/** The users of the current team. */
export function useUsers({
  fetchPolicy = "cache-first",
  skip = false,
}: { fetchPolicy?: WatchQueryFetchPolicy; skip?: boolean } = {}) {
  const { data, loading, refetch } = useQuery<GetUsersQuery>(GET_USERS, { fetchPolicy, skip });
  const list = data?.getUsers;
  const users = useMemo(
    () => list?.filter((user): user is TeamUser => user !== null) ?? NONE,
    [list],
  );
  return { users, loading, refetch };
}
