import * as meetings from "./meetings";
import * as messages from "./messages";
import * as places from "./places";
import * as states from "./states";
import * as tasks from "./tasks";
import * as teams from "./teams";

/**
 * One builder per mutation: each returns the mutation's predicted result under
 * its result field, for `optimisticResponse`. Edits take the record's cached
 * copy (from the find helpers) so fields they do not change keep their values.
 */
export const optimisticResponses = {
  ediUser: teams.ediUser,
  configureWorkspace: teams.configureWorkspace,
  setTeam: teams.setTeam,
  updateTeam: teams.updateTeam,
  leaveTeam: teams.leaveTeam,
  removeUserTeam: teams.removeUserTeam,
  addUserTeam: teams.addUserTeam,
  initiateMeetingroom: messages.initiateMeetingroom,
  setMessage: messages.setMessage,
  delMessage: messages.delMessage,
  setReaction: messages.setReaction,
  delReaction: messages.delReaction,
  setTask: tasks.setTask,
  ediTask: tasks.ediTask,
  duplicateTask: tasks.duplicateTask,
  delTask: tasks.delTask,
  followTask: tasks.followTask,
  unfollowTask: tasks.unfollowTask,
  updateState: states.updateState,
  deleteState: states.deleteState,
  ediProject: places.ediProject,
  delProject: places.delProject,
  setDoc: places.setDoc,
  ediDoc: places.ediDoc,
  delDoc: places.delDoc,
  ediFile: places.ediFile,
  delFile: places.delFile,
  setTag: places.setTag,
  ediTag: places.ediTag,
  delTag: places.delTag,
  setEvent: meetings.setEvent,
  ediEvent: meetings.ediEvent,
  joinVideocall: meetings.joinVideocall,
  leaveVideocall: meetings.leaveVideocall,
} as const;

export type OptimisticBuilders = typeof optimisticResponses;

export { isTempId, settingTempId, createTempIdMaker } from "./tempIds";
export { DEFAULT_TEAM_LOGO, EPOCH } from "./shared";
