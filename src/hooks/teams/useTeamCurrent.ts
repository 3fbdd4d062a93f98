import { useMemo } from "react";
import { useQuery, type WatchQueryFetchPolicy } from "@apollo/client";
import { GET_TEAM } from "@/js/queries/teams";
import type { GetTeamQuery } from "@/js/types/graphql";
import { useUsers } from "../users/useUsers";
import { mergeInvited } from "./teamLogic";

/** The current team, its invited list completed with the team's user records. */
export function useTeamCurrent({
  fetchPolicy = "cache-first",
  skip = false,
}: { fetchPolicy?: WatchQueryFetchPolicy; skip?: boolean } = {}) {
  const { data, loading, refetch } = useQuery<GetTeamQuery>(GET_TEAM, { fetchPolicy, skip });
  const { users: teamUsers, loading: usersLoading } = useUsers({ fetchPolicy, skip });
  const stored = data?.getTeam ?? null;
  const users = useMemo(() => mergeInvited(stored?.invited, teamUsers), [stored, teamUsers]);
  const team = useMemo(() => (stored ? { ...stored, invited: users } : null), [stored, users]);
  return { team, users, loading: loading || usersLoading, refetch };
}
