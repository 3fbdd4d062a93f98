import { useApolloClient, useFragment, useQuery } from "@apollo/client";
import { useMemo } from "react";
import { GET_TASK, GET_TASKS, TASK_DATA } from "@/js/queries/tasks";
import type {
  GetTaskQuery,
  GetTaskQueryVariables,
  GetTasksQuery,
  GetTasksQueryVariables,
  TaskDataFragment,
} from "@/js/types/graphql";
import { findTaskInCache } from "@/utils/cache-utils";
import { tasksInScope } from "./taskList";

export type SpaceTask = NonNullable<NonNullable<GetTasksQuery["getTasks"]>[number]>;

export interface TaskDataOptions {
  /** The space; null for every space of the user; when left out, the given task's space. */
  project?: string | null;
  /** A task whose subtasks and record are wanted. */
  task?: string | null;
  /** A list id, "unassigned", or nothing for every task. */
  list?: string;
  /** Ask the service for the task when it is neither listed nor cached. */
  force?: boolean;
  /** Read nothing (the task list is not asked for). */
  skip?: boolean;
}

const NONE: SpaceTask[] = [];

function spaceOfTask(project: { id?: unknown } | null | undefined): string | null {
  return typeof project?.id === "string" ? project.id : null;
}

/**
 * The tasks of a space (every space when none), narrowed to a list; the
 * subtasks of a task and the task itself. Read from the cache first: live
 * changes merged there by the subscriptions show at once.
 */
export function useTaskData({
  project,
  task: taskId = null,
  list,
  force = false,
  skip = false,
}: TaskDataOptions = {}) {
  const client = useApolloClient();
  const space = useMemo(() => {
    if (project !== undefined) return project;
    const cached = taskId ? findTaskInCache(client, taskId) : null;
    return spaceOfTask(cached?.project as { id?: unknown } | null | undefined);
  }, [client, project, taskId]);

  const { data, loading, error, refetch } = useQuery<GetTasksQuery, GetTasksQueryVariables>(
    GET_TASKS,
    { variables: space === null ? {} : { project: space }, fetchPolicy: "cache-first", skip },
  );
  const all = data?.getTasks;
  const tasks = useMemo(
    () => (all ? tasksInScope(all, { space, list }) : NONE),
    [all, space, list],
  );
  const allTasks = useMemo(() => (all ? (all.filter(Boolean) as SpaceTask[]) : NONE), [all]);
  const subtasks = useMemo(
    () =>
      all && taskId
        ? all.filter((entry): entry is SpaceTask => entry?.parentTask?.id === taskId)
        : NONE,
    [all, taskId],
  );

  const listed = taskId ? tasks.find((entry) => entry.id === taskId) : undefined;
  const cached = useFragment<TaskDataFragment>({
    fragment: TASK_DATA,
    fragmentName: "taskData",
    from: taskId && !listed ? { __typename: "Task", id: taskId } : null,
  });
  const known = listed ?? (cached.complete ? cached.data : undefined);
  const fetched = useQuery<GetTaskQuery, GetTaskQueryVariables>(GET_TASK, {
    variables: { id: taskId ?? "" },
    skip: skip || !force || !taskId || known !== undefined,
  });
  const task = known ?? fetched.data?.getTask ?? undefined;

  return {
    tasks,
    subtasks,
    task,
    /** Every task of the answer, those without a state included. */
    allTasks,
    loading: (loading && !all) || fetched.loading,
    error: all ? fetched.error : error,
    refetch,
  };
}
