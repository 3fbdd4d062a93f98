import { useMemo } from "react";
import { useQuery } from "@apollo/client";
import { GET_TASKS } from "@/js/queries/tasks";
import type { GetTasksQuery, GetTasksQueryVariables } from "@/js/types/graphql";
import { tasksInScope, type TaskListScope } from "./taskList";

export type SpaceTask = NonNullable<NonNullable<GetTasksQuery["getTasks"]>[number]>;

const NONE: SpaceTask[] = [];

/**
 * The tasks of a space (every space when none), narrowed to a list. Read from
 * the cache first: live changes merged there by the subscriptions show at once.
 */
export function useSpaceTasks({ space, list }: TaskListScope) {
  const { data, loading, error, refetch } = useQuery<GetTasksQuery, GetTasksQueryVariables>(
    GET_TASKS,
    { variables: space === null ? {} : { project: space }, fetchPolicy: "cache-first" },
  );
  const all = data?.getTasks;
  const tasks = useMemo(
    () => (all ? tasksInScope(all, { space, list }) : NONE),
    [all, space, list],
  );
  return { tasks, loading: loading && !all, error: all ? undefined : error, refetch };
}
