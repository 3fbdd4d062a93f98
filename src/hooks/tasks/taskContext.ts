import { useMemo } from "react";
import { useParams } from "react-router-dom";
import { useSpaceData } from "@/hooks/spaces/useSpaceData";
import { useCurrentUser } from "@/hooks/users/useCurrentUser";
import { readUserCookie } from "@/utils/service/cookies";

export interface TaskRoute {
  /** The space in the address; null outside a space. */
  space: string | null;
  /** The open category ("tasks", "files" …), if any. */
  category: string | null;
  /** On a tasks page, the list in the address: a list id or "unassigned". */
  list: string | undefined;
}

/** Reads the task-related parts of the address. */
export function taskRoute(params: Readonly<Record<string, string | undefined>>): TaskRoute {
  const project = params.project;
  const category = params.category ?? null;
  return {
    space: project && project !== "overview" ? project : null,
    category,
    list: category === "tasks" ? params.id || undefined : undefined,
  };
}

/**
 * What task writes fill in from where the user is: the route's space and list,
 * the current user and their personal space. Reads the cache only.
 */
export function useTaskContext() {
  const { project, category, id } = useParams();
  const route = useMemo(() => taskRoute({ project, category, id }), [project, category, id]);
  const { user } = useCurrentUser("cache-only");
  const { personalSpace } = useSpaceData(null, { skip: true });
  const userId = user?.id ?? readUserCookie()?.id ?? null;
  return useMemo(
    () => ({ ...route, user, userId, personalSpace: personalSpace ?? null }),
    [route, user, userId, personalSpace],
  );
}

export type TaskContext = ReturnType<typeof useTaskContext>;
