import { useApolloClient, useFragment, useMutation } from "@apollo/client";
import { useCallback, useState } from "react";
import { useTranslation } from "react-i18next";
import { FOLLOW_TASK, TASK_DATA, UNFOLLOW_TASK } from "@/js/queries/tasks";
import type {
  FollowTaskMutation,
  FollowTaskMutationVariables,
  TaskDataFragment,
  UnfollowTaskMutation,
} from "@/js/types/graphql";
import { findTaskInCache, updateTaskCache } from "@/utils/cache-utils";
import { optimisticResponses } from "@/utils/optimistic";
import { useTaskContext } from "./taskContext";

type Person = { id: string };

/**
 * Following a task (its chat's notifications). Assignees always follow and
 * cannot stop; for everyone else the toggle follows or unfollows at once.
 */
export function useTaskFollow(taskId: string | null | undefined) {
  const client = useApolloClient();
  const { t } = useTranslation();
  const { user, userId } = useTaskContext();
  const [follow] = useMutation<FollowTaskMutation, FollowTaskMutationVariables>(FOLLOW_TASK);
  const [unfollow] = useMutation<UnfollowTaskMutation, FollowTaskMutationVariables>(UNFOLLOW_TASK);
  const [loading, setLoading] = useState(false);
  const { data: task } = useFragment<TaskDataFragment>({
    fragment: TASK_DATA,
    fragmentName: "taskData",
    from: taskId ? { __typename: "Task", id: taskId } : null,
  });

  const has = (people: ReadonlyArray<Person | null | undefined> | null | undefined) =>
    userId !== null && (people ?? []).some((person) => person?.id === userId);
  const isAssignedUser = has(task?.users as Person[] | undefined);
  const isSubscribed = isAssignedUser || has(task?.followers as Person[] | undefined);

  const send = useCallback(
    async (following: boolean) => {
      if (!taskId) return;
      const cached = findTaskInCache(client, taskId);
      const followers = ((cached?.followers as Person[] | undefined) ?? []).filter(
        (person) => person.id !== userId,
      );
      const me = user
        ? {
            __typename: "User",
            id: user.id,
            firstname: user.firstname,
            lastname: user.lastname,
            profileImg: user.profileImg,
          }
        : null;
      const changed = cached
        ? { ...cached, followers: following && me ? [...followers, me] : followers }
        : null;
      const variables = { task: taskId };
      setLoading(true);
      try {
        if (following) {
          await follow({
            variables,
            optimisticResponse: changed
              ? (optimisticResponses.followTask(variables, changed) as FollowTaskMutation)
              : undefined,
            update: (cache, { data }) => {
              if (data?.followTask) updateTaskCache(cache, data.followTask);
            },
          });
        } else {
          await unfollow({
            variables,
            optimisticResponse: changed
              ? (optimisticResponses.unfollowTask(variables, changed) as UnfollowTaskMutation)
              : undefined,
            update: (cache, { data }) => {
              if (data?.unfollowTask) updateTaskCache(cache, data.unfollowTask);
            },
          });
        }
      } catch (error) {
        console.error("Could not change following the task:", error);
      } finally {
        setLoading(false);
      }
    },
    [client, follow, taskId, unfollow, user, userId],
  );

  const handleSubscribeToggle = useCallback(() => {
    if (!isAssignedUser) void send(!isSubscribed);
  }, [isAssignedUser, isSubscribed, send]);

  /** The switch form: sends only when the wanted value differs. */
  const handleSubscribeSwitch = useCallback(
    (value: boolean) => {
      if (!isAssignedUser && value !== isSubscribed) void send(value);
    },
    [isAssignedUser, isSubscribed, send],
  );

  const getTooltipText = useCallback(() => {
    if (isAssignedUser) return t("tasks.assigned_cannot_unsubscribe");
    return isSubscribed ? t("tasks.unsubscribe_from_task") : t("tasks.subscribe_to_task");
  }, [isAssignedUser, isSubscribed, t]);

  const getSwitchLabel = useCallback(
    () => (isAssignedUser ? t("tasks.subscribe_auto_enabled") : t("tasks.subscribe_task")),
    [isAssignedUser, t],
  );

  return {
    isSubscribed,
    isAssignedUser,
    handleSubscribeToggle,
    handleSubscribeSwitch,
    getTooltipText,
    getSwitchLabel,
    loading,
  };
}
