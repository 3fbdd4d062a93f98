import type { TaskGroup, StateType } from "@/js/types/views";
import {
  PositionTask,
  calculatePosition,
  crowdsNeighbours,
  type PositionField,
} from "@/utils/sorting";

// What a drop on the board changes, apart from the screen: pure, so the rules
// read (and are tested) without a board.

/** Where a drag started or ended: a drop list and an index as displayed. */
export interface DragLocation {
  droppableId: string;
  index: number;
}

/** The end of a drag, as the drag-and-drop library reports it. */
export interface DragEnd {
  draggableId: string;
  /** "task" for a card, "state" for a whole column. */
  type: string;
  source: DragLocation;
  destination?: DragLocation | null;
}

/** The id of the column list itself. */
export const BOARD_DROP_ID = "board";

/** The assignee column of tasks nobody is assigned to. */
export const NO_ASSIGNEES = "no-assignees";

/** Due-date columns and the day a task dropped there gets, counted from today 00:00 local time. */
const DUE_DAYS: Readonly<Record<string, number | null>> = {
  overdue: -1,
  today: 0,
  next7days: 7,
  later: 14,
  unassigned: null,
};

/** The due date a task dropped on a due-date column gets: ISO text, null to clear it. */
export function dueDateOfColumn(column: string, now: Date = new Date()): string | null | undefined {
  if (!Object.hasOwn(DUE_DAYS, column)) return undefined;
  const days = DUE_DAYS[column];
  if (days === null) return null;
  const day = new Date(now);
  day.setHours(0, 0, 0, 0);
  day.setDate(day.getDate() + days);
  return day.toISOString();
}

export interface TaskMove {
  id: string;
  /** The grouping's position field, and the grouping's own change when the column changed. */
  update: {
    id: string;
    stateProject?: string;
    users?: string[];
    deadline?: string | null;
  } & Partial<Record<PositionField, number>>;
  /** The destination column numbered afresh, when the new value found no room. */
  respread: { field: PositionField; ids: string[]; positions: number[] } | null;
  /** The columns as they show after the drop. */
  columns: StateType[];
}

function columnChange(group: TaskGroup, column: StateType, now: Date): Partial<TaskMove["update"]> {
  if (group === "section") return { stateProject: column.id };
  if (group === "assignee") {
    return { users: column.id === NO_ASSIGNEES ? [] : [...(column.ids ?? [])] };
  }
  const deadline = dueDateOfColumn(column.id, now);
  return deadline === undefined ? {} : { deadline };
}

/**
 * A card dropped on the board: the columns with the card in its new place, and
 * the update to send. The position comes from the whole destination column,
 * not just the cards shown. Null when nothing moves.
 */
export function dropTask(
  columns: readonly StateType[],
  result: DragEnd,
  group: TaskGroup,
  now: Date = new Date(),
): TaskMove | null {
  const { source, destination, draggableId } = result;
  if (!destination) return null;
  const sameColumn = source.droppableId === destination.droppableId;
  if (sameColumn && source.index === destination.index) return null;
  const from = columns.findIndex((column) => column.id === source.droppableId);
  const to = columns.findIndex((column) => column.id === destination.droppableId);
  if (from === -1 || to === -1) return null;
  const sourceTasks = columns[from].tasks ?? [];
  const task = sourceTasks.find((entry) => entry.id === draggableId);
  if (!task) return null;

  const field = PositionTask[group];
  const remaining = (sameColumn ? sourceTasks : (columns[to].tasks ?? [])).filter(
    (entry) => entry.id !== draggableId,
  );
  const index = Math.max(0, Math.min(destination.index, remaining.length));
  let position = calculatePosition(remaining, index, field);
  const placed = [...remaining.slice(0, index), task, ...remaining.slice(index)];

  let respread: TaskMove["respread"] = null;
  if (crowdsNeighbours(remaining, index, field, position)) {
    position = index + 1;
    respread = {
      field,
      ids: placed.map((entry) => entry.id),
      positions: placed.map((_, at) => at + 1),
    };
  }
  const moved = { ...task, [field]: position };
  const next = columns.map((column, at) => {
    if (at === to)
      return { ...column, tasks: placed.map((entry) => (entry === task ? moved : entry)) };
    if (at === from) return { ...column, tasks: sourceTasks.filter((entry) => entry !== task) };
    return column;
  });
  return {
    id: task.id,
    update: {
      id: task.id,
      [field]: position,
      ...(sameColumn ? {} : columnChange(group, columns[to], now)),
    },
    respread,
    columns: next,
  };
}

export interface ColumnMove {
  columns: StateType[];
  /** The stored states among the columns, with their new positions, pairwise. */
  ids: string[];
  positions: number[];
}

/** A column dropped in the column list: all columns numbered 1, 2, 3 … in the new order. */
export function dropColumn(columns: readonly StateType[], result: DragEnd): ColumnMove | null {
  const { source, destination, draggableId } = result;
  if (!destination || source.index === destination.index) return null;
  const from = columns.findIndex((column) => column.id === draggableId);
  if (from === -1) return null;
  const rest = columns.filter((_, at) => at !== from);
  const index = Math.max(0, Math.min(destination.index, rest.length));
  const ordered = [...rest.slice(0, index), columns[from], ...rest.slice(index)].map(
    (column, at) => ({ ...column, position: at + 1 }),
  );
  const stored = ordered.filter((column) => !column.empty);
  return {
    columns: ordered,
    ids: stored.map((column) => column.id),
    positions: stored.map((column) => column.position),
  };
}
