export { cacheOf, parseStoreFieldName, type CacheOrClient } from "./core";
export { findSubtaskIdsInCache, setTaskPositionsInCache, updateTaskCache } from "./tasks";
export { moveStateTasksInCache, setStatesInCache, updateStateCache } from "./states";
export { updateDocCache, updateFileCache, updateFolderCache } from "./contents";
export { updateMessageCache, type MessageScope } from "./messages";
export { updateTeamCache } from "./teams";
export { updateEventCache } from "./events";
export { updateVideocallCache } from "./videocalls";
export {
  updateGithubInstallationCache,
  updateLastViewedCache,
  updateMessageAICache,
  updatePrivatCache,
  updateReactionCache,
  updateSpaceCache,
  updateTagCache,
  updateUserCache,
} from "./records";
export {
  removeAiConversationFromCache,
  removeDocFromCache,
  removeEventFromCache,
  removeFileFromCache,
  removeFolderFromCache,
  removeItemFromCache,
  removeMessageFromCache,
  removeProjectFromCache,
  removeReactionCache,
  removeStateFromCache,
  removeTagFromCache,
  removeTaskEventFromCache,
  removeTaskFromCache,
  removeTaskTreeFromCache,
  removeTaskWithSubtasksFromCache,
} from "./removers";
export {
  findDocInCache,
  findDocInCacheOrNot,
  findEventInCache,
  findFileInCache,
  findFolderInCache,
  findIdInCache,
  findItemInCache,
  findProjectInCache,
  findSprintInCache,
  findStateProjectInCache,
  findTagInCache,
  findTaskInCache,
  findUserInCache,
  findVideocallInCache,
} from "./find";
export { resolveReferences } from "./resolve";
