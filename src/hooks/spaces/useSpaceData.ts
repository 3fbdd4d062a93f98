import { useQuery } from "@apollo/client";
import { useMemo } from "react";
import { useCurrentUser } from "@/hooks/users/useCurrentUser";
import { useUsers } from "@/hooks/users/useUsers";
import { GET_PROJECTS } from "@/js/queries/spaces";
import type { GetProjectsQuery } from "@/js/types/graphql";
import { readUserCookie } from "@/utils/service/cookies";
import { spaceList } from "./spaceList";

/** A space of the user's list, its members completed with the team's user records. */
export type Space = NonNullable<NonNullable<GetProjectsQuery["getProjects"]>[number]>;
export type SpaceMember = NonNullable<Space["users"]>[number];

export interface SpaceData {
  /** The user's spaces in sidebar order; undefined until the spaces and the team are loaded. */
  spaces: Space[] | undefined;
  /** The space with the given id, when it is one of the user's. */
  space: Space | undefined;
  personalSpace: Space | undefined;
  loading: boolean;
}

/**
 * The one space list every screen reads. With `skip` nothing is asked of the
 * service: the id is looked up in whatever is cached.
 */
export function useSpaceData(
  id?: string | null,
  { skip = false }: { skip?: boolean } = {},
): SpaceData {
  const fetchPolicy = skip ? "cache-only" : "cache-first";
  const { data, loading } = useQuery<GetProjectsQuery>(GET_PROJECTS, { fetchPolicy });
  const { users, loading: usersLoading } = useUsers({ fetchPolicy });
  const { user } = useCurrentUser(skip ? "cache-only" : "cache-first");
  const userId = user?.id ?? readUserCookie()?.id ?? null;
  const projects = data?.getProjects;
  const ready = projects !== undefined && projects !== null && !usersLoading;

  const spaces = useMemo(
    () => (ready ? spaceList(projects, userId, users) : undefined),
    [ready, projects, userId, users],
  );
  return useMemo(
    () => ({
      spaces,
      space: id ? spaces?.find((entry) => entry.id === id) : undefined,
      personalSpace: spaces?.find((entry) => entry.isPersonal),
      loading: spaces === undefined && (loading || usersLoading),
    }),
    [id, loading, spaces, usersLoading],
  );
}
