import type { ApolloCache } from "@apollo/client";
import { findTaskInCache, updateTaskCache } from "@/utils/cache-utils";

// A task's entry list changes one entry at a time; its total follows the
// entries (the task cache helper sums their durations).

type Entry = { id: string; [field: string]: unknown };

function entriesOf(cache: ApolloCache<unknown>, taskId: string): Entry[] {
  const entries = findTaskInCache(cache, taskId)?.trackingTimes;
  return Array.isArray(entries) ? (entries as Entry[]) : [];
}

export function appendTimeEntry(cache: ApolloCache<unknown>, taskId: string, entry: Entry): void {
  const others = entriesOf(cache, taskId).filter((item) => item.id !== entry.id);
  updateTaskCache(cache, { __typename: "Task", id: taskId, trackingTimes: [...others, entry] });
}

export function dropTimeEntry(cache: ApolloCache<unknown>, taskId: string, entryId: string): void {
  const entries = entriesOf(cache, taskId);
  const rest = entries.filter((item) => item.id !== entryId);
  if (rest.length === entries.length) return;
  updateTaskCache(cache, { __typename: "Task", id: taskId, trackingTimes: rest });
}
