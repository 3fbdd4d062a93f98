import { useApolloClient } from "@apollo/client";
import { useCallback } from "react";
import { useDashboardStore } from "@/components/stores";
import { findSubtaskIdsInCache } from "@/utils/cache-utils";
import { useTaskQuestions, type TaskToDelete } from "./taskQuestions";
import { useTaskDelete } from "./useTaskDelete";

/** "Delete All" or "Keep Subtasks" for a task with subtasks; "Delete" for one without. */
export type DeleteChoice = "all" | "keep" | "delete";

const DEL_SUBTASKS: Record<DeleteChoice, boolean | undefined> = {
  all: true,
  keep: false,
  delete: undefined,
};

/**
 * Deleting a task with a question first. `handleDeleteTask` asks (the screen
 * renders the question from `useTaskQuestions`); `confirmDeleteTask` answers
 * it, which also closes the open dialog.
 */
export function useTaskDialogs() {
  const client = useApolloClient();
  const ask = useTaskQuestions((state) => state.set);
  const dismiss = useTaskQuestions((state) => state.dismiss);
  const setModal = useDashboardStore((state) => state.setModal);
  const { deleteTask } = useTaskDelete();

  const handleDeleteTask = useCallback(
    (task: TaskToDelete) => {
      const hasSubtasks = findSubtaskIdsInCache(client, task.id).length > 0;
      ask({ deleteTask: { task, hasSubtasks } });
    },
    [ask, client],
  );

  const confirmDeleteTask = useCallback(
    (choice: DeleteChoice) => {
      const question = useTaskQuestions.getState().deleteTask;
      dismiss();
      if (!question) return Promise.resolve(false);
      setModal(null);
      return deleteTask(question.task, DEL_SUBTASKS[choice]);
    },
    [deleteTask, dismiss, setModal],
  );

  return { handleDeleteTask, confirmDeleteTask, cancelDeleteTask: dismiss };
}
