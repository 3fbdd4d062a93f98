import {
  findSubtaskIdsInCache,
  removeTaskEventFromCache,
  removeTaskFromCache,
  removeTaskTreeFromCache,
  updateTaskCache,
  type CacheOrClient,
} from "@/utils/cache-utils";

/**
 * A deletion as the cache shows it. With `delSubtasks` the whole tree goes;
 * otherwise the direct subtasks stay as top-level tasks, as the service keeps
 * them, without asking it anything more.
 */
export function applyTaskDeletion(
  cache: CacheOrClient,
  taskId: string,
  delSubtasks: boolean | undefined,
): void {
  if (delSubtasks) {
    for (const id of removeTaskTreeFromCache(cache, taskId)) removeTaskEventFromCache(cache, id);
    return;
  }
  for (const id of findSubtaskIdsInCache(cache, taskId)) {
    updateTaskCache(cache, { __typename: "Task", id, parentTask: null, userPosition: null });
  }
  removeTaskFromCache(cache, taskId);
  removeTaskEventFromCache(cache, taskId);
}
