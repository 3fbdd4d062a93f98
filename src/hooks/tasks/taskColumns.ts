import type { StateProjectDataFragment, TaskDataFragment } from "@/js/types/graphql";
import type { StateType } from "@/js/types/views";
import { PositionTask, boardPosition } from "@/utils/sorting";

type Maybe<T> = T | null | undefined;

/** Tasks in their default board order: ascending by the grouping's position, ties as given. */
export function byBoardPosition<T extends object>(tasks: readonly T[], field: string): T[] {
  return tasks
    .map((task, index) => ({ task, index, position: boardPosition(task, field) }))
    .sort((a, b) => a.position - b.position || a.index - b.index)
    .map((entry) => entry.task);
}

/** One column per state of the space, in the list's order, each with the tasks of that state. */
export function sectionColumns(
  states: Maybe<ReadonlyArray<Maybe<StateProjectDataFragment>>>,
  tasks: ReadonlyArray<TaskDataFragment>,
): StateType[] {
  const byState = new Map<string, TaskDataFragment[]>();
  for (const task of tasks) {
    const state = task.stateProject?.id;
    if (!state) continue;
    const list = byState.get(state);
    if (list) list.push(task);
    else byState.set(state, [task]);
  }
  return (states ?? []).flatMap((state) =>
    state
      ? [{ ...state, tasks: byBoardPosition(byState.get(state.id) ?? [], PositionTask.section) }]
      : [],
  );
}
