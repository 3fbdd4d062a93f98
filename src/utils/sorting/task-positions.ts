// Where a task goes on the board: one float per grouping, ascending. A drop
// gives only the moved task a new value between its new neighbours; when the
// gap has worn too thin the column is numbered afresh.

import type { TaskGroup } from "@/js/types/views";

/** The position field of each grouping. */
export const PositionTask = {
  section: "positionSection",
  assignee: "positionAsignee",
  duedate: "positionDuedate",
} as const satisfies Record<TaskGroup, string>;

export type PositionField = (typeof PositionTask)[TaskGroup];

/** Closer than this, two positions no longer keep a reliable order. */
export const MIN_GAP = 1e-6;

function valueOf(task: object, field: string, missing: number | null): number | null {
  const value = (task as Record<string, unknown>)[field];
  return typeof value === "number" && Number.isFinite(value) ? value : missing;
}

/**
 * The largest value of `field` in the list; 0 for an empty or missing list.
 * Tasks without a value count as `missing`, or not at all when it is null.
 */
export function findHighestPosition(
  tasks: ReadonlyArray<object> | null | undefined,
  field: string,
  missing: number | null = null,
): number {
  let highest = -Infinity;
  for (const task of tasks ?? []) {
    const value = valueOf(task, field, missing);
    if (value !== null && value > highest) highest = value;
  }
  return highest === -Infinity ? 0 : highest;
}

/** The value of `field` the board reads: a task without one counts as 1. */
export function boardPosition(task: object, field: string): number {
  return valueOf(task, field, 1) as number;
}

/**
 * The position of a task dropped at `index` of a column, given the column's
 * tasks as displayed without the dropped one.
 */
export function calculatePosition(
  tasks: ReadonlyArray<object>,
  index: number,
  field: string,
): number {
  if (tasks.length === 0) return 1;
  if (index <= 0) return boardPosition(tasks[0], field) - 1;
  if (index >= tasks.length) return findHighestPosition(tasks, field, 1) + 1;
  return (boardPosition(tasks[index - 1], field) + boardPosition(tasks[index], field)) / 2;
}

/**
 * Whether `position` at `index` sits too close to a neighbour (repeated
 * midpoints into one gap, or equal neighbours after concurrent drops) to keep
 * the dropped order.
 */
export function crowdsNeighbours(
  tasks: ReadonlyArray<object>,
  index: number,
  field: string,
  position: number,
): boolean {
  const neighbours = [tasks[index - 1], tasks[index]].filter((task) => task !== undefined);
  return neighbours.some((task) => Math.abs(boardPosition(task, field) - position) < MIN_GAP);
}

/** The first values of every new task: one after the largest of its reference list, per field. */
export function nextPositions(tasks: ReadonlyArray<object> | null | undefined) {
  return {
    positionSection: findHighestPosition(tasks, PositionTask.section) + 1,
    positionAsignee: findHighestPosition(tasks, PositionTask.assignee) + 1,
    positionDuedate: findHighestPosition(tasks, PositionTask.duedate) + 1,
  };
}
