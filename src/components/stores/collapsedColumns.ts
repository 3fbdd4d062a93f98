import { create } from "zustand";
import { persist } from "zustand/middleware";
import { isRecord, persistOptions } from "./localStore";

export const COLLAPSED_COLUMNS_KEY = "collapsed-columns-storage";

/** Space id to the ids of its collapsed board columns. */
export type CollapsedByProject = Record<string, ReadonlySet<string>>;

export interface CollapsedColumnsState {
  collapsedByProject: CollapsedByProject;
  isCollapsed: (spaceId: string, columnId: string) => boolean;
  toggleCollapsed: (spaceId: string, columnId: string) => void;
  setCollapsed: (spaceId: string, columnId: string, collapsed: boolean) => void;
}

type Stored = Pick<CollapsedColumnsState, "collapsedByProject">;

// JSON has no sets: each space's set is written as a list.
function setsAsLists(_key: string, value: unknown): unknown {
  return value instanceof Set ? [...value] : value;
}

function restoreCollapsed<S extends Stored>(stored: unknown, current: S): S {
  if (!isRecord(stored) || !isRecord(stored.collapsedByProject)) return current;
  const entries: [string, ReadonlySet<string>][] = [];
  for (const [spaceId, columns] of Object.entries(stored.collapsedByProject)) {
    if (!Array.isArray(columns)) continue;
    const ids = columns.filter((id): id is string => typeof id === "string");
    if (ids.length > 0) entries.push([spaceId, new Set(ids)]);
  }
  return { ...current, collapsedByProject: Object.fromEntries(entries) };
}

function withColumn(
  all: CollapsedByProject,
  spaceId: string,
  columnId: string,
  collapsed: boolean,
): CollapsedByProject {
  // A new set each time, so readers holding the old one see the change.
  const columns = new Set(all[spaceId]);
  if (collapsed) columns.add(columnId);
  else columns.delete(columnId);
  const next = { ...all };
  if (columns.size > 0) next[spaceId] = columns;
  else delete next[spaceId];
  return next;
}

export const useCollapsedColumnsStore = create<CollapsedColumnsState>()(
  persist(
    (set, get) => ({
      collapsedByProject: {},
      isCollapsed: (spaceId, columnId) => get().collapsedByProject[spaceId]?.has(columnId) ?? false,
      toggleCollapsed: (spaceId, columnId) => {
        const all = get().collapsedByProject;
        const collapsed = !(all[spaceId]?.has(columnId) ?? false);
        set({ collapsedByProject: withColumn(all, spaceId, columnId, collapsed) });
      },
      setCollapsed: (spaceId, columnId, collapsed) =>
        set((state) => ({
          collapsedByProject: withColumn(state.collapsedByProject, spaceId, columnId, collapsed),
        })),
    }),
    persistOptions(
      COLLAPSED_COLUMNS_KEY,
      (state): Stored => ({ collapsedByProject: state.collapsedByProject }),
      restoreCollapsed,
      setsAsLists,
    ),
  ),
);
