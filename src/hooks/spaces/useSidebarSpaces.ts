import { useQuery } from "@apollo/client";
import { useMemo } from "react";
import { useCurrentUser } from "@/hooks/users/useCurrentUser";
import { GET_PROJECTS } from "@/js/queries/spaces";
import type { GetProjectsQuery } from "@/js/types/graphql";
import { readUserCookie } from "@/utils/service/cookies";
import { spaceList } from "./spaceList";

export type SidebarSpace = NonNullable<NonNullable<GetProjectsQuery["getProjects"]>[number]>;

/** The user's spaces in sidebar order, from the cached space list. */
export function useSidebarSpaces(): { spaces: SidebarSpace[]; loading: boolean } {
  const { data, loading } = useQuery<GetProjectsQuery>(GET_PROJECTS, {
    fetchPolicy: "cache-first",
  });
  const { user } = useCurrentUser();
  const userId = user?.id ?? readUserCookie()?.id ?? null;
  const spaces = useMemo(() => spaceList(data?.getProjects, userId), [data, userId]);
  return { spaces, loading: !data?.getProjects && loading };
}
