import { useEffect, useMemo } from "react";
import { useQuery, type WatchQueryFetchPolicy } from "@apollo/client";
import { GET_TEAMS } from "@/js/queries/teams";
import type { GetTeamsQuery } from "@/js/types/graphql";
import { identifyTeam } from "../analytics";
import { useCurrentUser } from "../users/useCurrentUser";

export type TeamListEntry = NonNullable<NonNullable<GetTeamsQuery["getTeams"]>[number]>;

const NONE: TeamListEntry[] = [];

// Team identities already reported on this page, by team ids and user id.
const identified = new Set<string>();

/** Every team of the user; reports the team identity once per distinct list and user. */
export function useTeams(
  currentTeamId?: string | null,
  fetchPolicy: WatchQueryFetchPolicy = "cache-first",
) {
  const { user } = useCurrentUser();
  const { data, loading, refetch } = useQuery<GetTeamsQuery>(GET_TEAMS, { fetchPolicy });
  const list = data?.getTeams;
  const teams = useMemo(
    () => list?.filter((team): team is TeamListEntry => team !== null) ?? NONE,
    [list],
  );

  useEffect(() => {
    if (!user || teams.length === 0) return;
    const key = `${teams.map((team) => team.id).join(",")}|${user.id}`;
    if (identified.has(key)) return;
    identified.add(key);
    const current = teams.find((team) => team.id === currentTeamId) ?? teams[0];
    identifyTeam(current, teams, user);
  }, [currentTeamId, teams, user]);

  return { teams, loading, refetch };
}
