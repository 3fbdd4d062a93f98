import { useApolloClient, useMutation } from "@apollo/client";
import { useCallback } from "react";
import { SET_TASK } from "@/js/queries/tasks";
import type { SetTaskMutation, SetTaskMutationVariables } from "@/js/types/graphql";
import { rcolor } from "@/js/utils/colors";
import { generateCuid } from "@/js/utils/ids";
import { updateEventCache, updateTaskCache } from "@/utils/cache-utils";
import { trackTaskCreated } from "./analytics";
import { cachedStates, predictCreate } from "./predict";
import {
  agendaTaskVariables,
  dialogTaskVariables,
  quickTaskVariables,
  subtaskVariables,
  type AgendaTaskInput,
  type QuickTaskInput,
  type SubtaskInput,
  type TaskDraft,
} from "./taskCreation";
import { useTaskContext } from "./taskContext";

export type CreatedTask = NonNullable<SetTaskMutation["setTask"]>;

type Positioned = Readonly<Record<string, unknown>>;

/**
 * Creates tasks. The new task carries an id made here, so the prediction and
 * the answer are one record. Each creation path has its own entry, filling in
 * the route, the current user and a colour; resolves to the task, or null when
 * refused (the transport has told the user).
 */
export function useTaskCreate() {
  const client = useApolloClient();
  const context = useTaskContext();
  const [mutate, { loading }] = useMutation<SetTaskMutation, SetTaskMutationVariables>(SET_TASK);

  const createTask = useCallback(
    async (variables: SetTaskMutationVariables): Promise<CreatedTask | null> => {
      const sent = { ...variables, id: variables.id || generateCuid() };
      try {
        const { data } = await mutate({
          variables: sent,
          optimisticResponse: predictCreate(client.cache, sent) as SetTaskMutation,
          update: (cache, { data: result }) => {
            if (!result?.setTask) return;
            updateTaskCache(cache, result.setTask);
            updateEventCache(cache, result.setTask);
          },
        });
        const created = data?.setTask ?? null;
        if (created) trackTaskCreated(created.id, sent);
        return created;
      } catch (error) {
        console.error("Could not create the task:", error);
        return null;
      }
    },
    [client, mutate],
  );

  const home = context.space ?? context.personalSpace?.id ?? null;

  /** "Quick Task" at the foot of a board column. */
  const createQuickTask = useCallback(
    (input: Pick<QuickTaskInput, "name" | "group" | "column">) =>
      createTask(
        quickTaskVariables({
          ...input,
          id: generateCuid(),
          color: rcolor(),
          states: cachedStates(client.cache, home),
          list: context.list,
          project: home,
          userId: context.userId,
        }),
      ),
    [client, context.list, context.userId, createTask, home],
  );

  /** "New Task" in the task dialog, from its working copy and the target space's tasks. */
  const createDialogTask = useCallback(
    (draft: TaskDraft, spaceTasks: ReadonlyArray<Positioned>) => {
      const space =
        (typeof draft.project === "string" ? draft.project : draft.project?.id) ??
        context.personalSpace?.id;
      return createTask(
        dialogTaskVariables({
          id: generateCuid(),
          draft,
          spaceTasks,
          states: cachedStates(client.cache, space),
          personalSpace: context.personalSpace?.id,
        }),
      );
    },
    [client, context.personalSpace, createTask],
  );

  /** A subtask added in the task dialog. */
  const createSubtask = useCallback(
    (input: Pick<SubtaskInput, "name" | "parent" | "siblings">) =>
      createTask(
        subtaskVariables({ ...input, id: generateCuid(), color: rcolor(), userId: context.userId }),
      ),
    [context.userId, createTask],
  );

  /** A quick task from the agenda, due on its day. */
  const createAgendaTask = useCallback(
    (input: Pick<AgendaTaskInput, "name" | "day" | "firstGroups">) =>
      createTask(
        agendaTaskVariables({
          ...input,
          id: generateCuid(),
          color: rcolor(),
          states: cachedStates(client.cache, home),
          project: home,
          userId: context.userId,
        }),
      ),
    [client, context.userId, createTask, home],
  );

  return {
    setTask: createTask,
    createTask,
    createQuickTask,
    createDialogTask,
    createSubtask,
    createAgendaTask,
    loading,
  };
}
