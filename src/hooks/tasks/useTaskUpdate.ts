import { useApolloClient, useMutation } from "@apollo/client";
import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router-dom";
import { showToast } from "@/cindera";
import { EDI_TASK } from "@/js/queries/tasks";
import type { EdiTaskMutation, EdiTaskMutationVariables } from "@/js/types/graphql";
import { updateEventCache, updateTaskCache } from "@/utils/cache-utils";
import { trackTaskUpdated } from "./analytics";
import { predictEdit } from "./predict";
import { useTaskContext } from "./taskContext";

export type EditedTask = NonNullable<EdiTaskMutation["ediTask"]>;

type Ref = string | { id: string } | null;

/** A task's changes as callers hold them: related records as objects or ids. */
export type TaskChanges = Omit<
  EdiTaskMutationVariables,
  "stateProject" | "project" | "sprint" | "parentTask" | "users" | "tags" | "files" | "deadline"
> & {
  stateProject?: Ref;
  project?: Ref;
  sprint?: Ref;
  parentTask?: Ref;
  users?: ReadonlyArray<string | { id: string }> | null;
  tags?: ReadonlyArray<string | { id: string }> | null;
  files?: ReadonlyArray<string | { id: string }> | null;
  deadline?: string | Date | null;
};

const RELATIONS = ["stateProject", "project", "sprint", "parentTask"] as const;
const LISTS = ["users", "tags", "files"] as const;

const idOf = (value: string | { id: string }) => (typeof value === "string" ? value : value.id);

/** What `ediTask` sends: the id and the changed fields, related records as ids. */
export function toEditVariables(changes: TaskChanges): EdiTaskMutationVariables {
  const variables: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(changes)) {
    if (value !== undefined) variables[key] = value;
  }
  for (const key of RELATIONS) {
    const value = changes[key];
    if (value !== undefined) variables[key] = value === null ? null : idOf(value);
  }
  for (const key of LISTS) {
    const value = changes[key];
    if (value !== undefined) variables[key] = value === null ? null : value.map(idOf);
  }
  if (changes.deadline instanceof Date) variables.deadline = changes.deadline.toISOString();
  return variables as EdiTaskMutationVariables;
}

export interface MoveTarget {
  id: string;
  name?: string | null;
  isPersonal?: boolean | null;
}

/**
 * Edits tasks. The change shows at once and is replaced by the service's
 * answer; a refused edit goes back to the stored task and resolves to
 * undefined (the transport shows the error).
 */
export function useTaskUpdate() {
  const client = useApolloClient();
  const navigate = useNavigate();
  const { t } = useTranslation();
  const context = useTaskContext();
  const [mutate, { loading }] = useMutation<EdiTaskMutation, EdiTaskMutationVariables>(EDI_TASK);

  const updateTask = useCallback(
    async (changes: TaskChanges): Promise<EditedTask | undefined> => {
      const variables = toEditVariables(changes);
      try {
        const { data } = await mutate({
          variables,
          optimisticResponse: predictEdit(client.cache, variables) as EdiTaskMutation | undefined,
          update: (cache, { data: result }) => {
            if (!result?.ediTask) return;
            updateTaskCache(cache, result.ediTask);
            updateEventCache(cache, result.ediTask);
          },
        });
        const edited = data?.ediTask ?? undefined;
        if (edited) trackTaskUpdated(edited.id, variables);
        return edited;
      } catch (error) {
        console.error("Could not update the task:", error);
        return undefined;
      }
    },
    [client, mutate],
  );

  /**
   * Moves a task to another space. A move into the personal space makes the
   * current user its only assignee. The notice waits for the service's yes.
   */
  const moveProject = useCallback(
    async (task: { id: string }, target: MoveTarget): Promise<EditedTask | undefined> => {
      const toPersonal = Boolean(target.isPersonal) && context.userId !== null;
      const moved = await updateTask({
        id: task.id,
        project: target.id,
        ...(toPersonal ? { users: [context.userId as string] } : {}),
      });
      if (!moved) return undefined;
      const category = context.category ? `${context.category}/` : "";
      showToast({
        variant: "success",
        title: t("tasks.task"),
        description: t("tasks.moved", { name: target.name ?? "" }),
        action: {
          text: t("tasks.open"),
          onClick: () => navigate(`/${target.id}/${category}?t=${task.id}`),
        },
      });
      return moved;
    },
    [context.category, context.userId, navigate, t, updateTask],
  );

  return { updateTask, ediTask: updateTask, moveProject, loading };
}
