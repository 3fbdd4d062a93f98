import type { SearchResult } from "./graphql";
import type { StateProjectData, TaskData, UserRef } from "./records";

export type TaskGroup = "section" | "duedate" | "assignee";

export type CompletedWindow = "all" | "day" | "week" | "month";

/** Display options of a task, file or doc page. */
export interface FilterType {
  search: string;
  /** Board or grid layout when true, list when false. */
  grid: boolean;
  /** A filter key or a record id; "all" is none. */
  filter: string;
  group: TaskGroup;
  /** An order key; "default" keeps the list's own order. */
  order: string;
  asc: boolean;
  completed: CompletedWindow;
}

/** A task state, and a column of a task view built from it or from a date or assignee group. */
export type StateType = StateProjectData & {
  tasks?: TaskData[];
  /** Assignees of an assignee column. */
  users?: UserRef[];
  /** Ids of the column's assignees or tasks. */
  ids?: string[];
  empty?: boolean;
  color?: string;
  /** ISO date-time of a due-date column. */
  date?: string;
};

/** The kind of an embedded document. */
export type EmbedType = "doc" | "sheet" | "slide" | "url";

/** One hit of the global search. */
export type SearchType = Omit<SearchResult, "__typename">;
