import { useMutation } from "@apollo/client";
import { useCallback, useRef, type Dispatch, type SetStateAction } from "react";
import { UPDATE_TASK_POSITIONS } from "@/js/queries/tasks";
import type {
  UpdateTaskPositionsMutation,
  UpdateTaskPositionsMutationVariables,
} from "@/js/types/graphql";
import type { FilterType, StateType } from "@/js/types/views";
import { setTaskPositionsInCache } from "@/utils/cache-utils";
import { dropColumn, dropTask, type DragEnd, type TaskMove } from "./taskDrop";
import { useTaskStateUpdate } from "./useTaskStateUpdate";
import { useTaskUpdate } from "./useTaskUpdate";

export interface TaskDraggingOptions {
  filter: Pick<FilterType, "group">;
  /** The grouped columns as shown. */
  states: StateType[];
  setStates: Dispatch<SetStateAction<StateType[]>>;
}

/**
 * The board's end-of-drag handler. A card drop shows at once, then sends one
 * task update (and, when its column had to be numbered afresh, that column's
 * positions in one more request); a column drop stores the new column order.
 */
export function useTaskDragging({ filter, states, setStates }: TaskDraggingOptions) {
  const { updateTask } = useTaskUpdate();
  const { updateTaskStatesPositions } = useTaskStateUpdate();
  const [mutatePositions] = useMutation<
    UpdateTaskPositionsMutation,
    UpdateTaskPositionsMutationVariables
  >(UPDATE_TASK_POSITIONS);
  // A drop that lands after a refresh applies to the fresh columns.
  const latest = useRef(states);
  latest.current = states;
  const group = filter.group;

  const respread = useCallback(
    ({ field, ids, positions }: NonNullable<TaskMove["respread"]>) =>
      mutatePositions({
        variables: { field, ids, positions },
        optimisticResponse: { updateTaskPositions: true },
        update: (cache, { data }) => {
          if (data?.updateTaskPositions) setTaskPositionsInCache(cache, field, ids, positions);
        },
      }).catch((error: unknown) => console.error("Could not renumber the column:", error)),
    [mutatePositions],
  );

  const handleDragEnd = useCallback(
    (result: DragEnd) => {
      if (result.type === "state") {
        // Only state columns are stored; other groupings' columns stay put.
        if (group !== "section") return;
        const move = dropColumn(latest.current, result);
        if (!move) return;
        latest.current = move.columns;
        setStates(move.columns);
        void updateTaskStatesPositions(move.ids, move.positions);
        return;
      }
      const move = dropTask(latest.current, result, group);
      if (!move) return;
      latest.current = move.columns;
      setStates(move.columns);
      void updateTask(move.update);
      if (move.respread) void respread(move.respread);
    },
    [group, respread, setStates, updateTask, updateTaskStatesPositions],
  );

  return { handleDragEnd };
}
