/**
 * Which root operations may run without a session. Everything else requires
 * one; the schema builder wraps every root field with this check and refuses
 * to start if a root field is missing from this table.
 */
export type RootPolicy = "public" | "session";

export const ROOT_POLICIES: Readonly<Record<string, RootPolicy>> = {
  // Account entry and the session itself.
  "Mutation.login": "public",
  "Mutation.refreshToken": "public",
  "Mutation.logout": "public",
  "Mutation.setUserBasic": "public",
  "Mutation.ediUserBasic": "public",
  "Mutation.resendEmail": "public",
  "Mutation.forgotPassword": "public",
  "Mutation.updatePassword": "public",
  "Query.checkEmail": "public",
  "Query.verifyAccount": "public",
  // Read before sign-in by the sign-up, invitation, share and meeting pages.
  "Query.getUserBasic": "public",
  "Query.getProjectBasic": "public",
  "Query.getTeamData": "public",

  "Query.getUser": "session",
  "Query.getUsers": "session",
  "Query.getTeam": "session",
  "Query.getTeams": "session",
  "Query.getProjects": "session",
  "Query.getPrivats": "session",
  "Query.getMeetingrooms": "session",
  "Query.getMeetingroom": "session",
  "Mutation.setSetting": "session",
  "Mutation.joinProject": "session",
  "Mutation.setTag": "session",
  "Subscription.subUser": "session",
  "Subscription.subGithubInstallation": "session",
  // Chats and messages.
  "Query.getMessages": "session",
  "Mutation.setMessage": "session",
  "Mutation.ediMessage": "session",
  "Mutation.delMessage": "session",
  "Mutation.lastViewed": "session",
  "Mutation.setReaction": "session",
  "Mutation.delReaction": "session",
  "Mutation.initiateMeetingroom": "session",
  "Subscription.subMessage": "session",
  "Subscription.subReaction": "session",
  "Subscription.subPrivat": "session",

  // Tasks, space edits, tags and lists, and their events.
  "Query.getTasks": "session",
  "Query.getTask": "session",
  "Mutation.setTask": "session",
  "Mutation.ediTask": "session",
  "Mutation.duplicateTask": "session",
  "Mutation.delTask": "session",
  "Mutation.followTask": "session",
  "Mutation.unfollowTask": "session",
  "Mutation.ediProject": "session",
  "Mutation.delProject": "session",
  "Mutation.ediTag": "session",
  "Mutation.delTag": "session",
  "Subscription.subTask": "session",
  "Subscription.subProject": "session",

  // The sidebar's space tree.
  "Query.getTags": "session",
  "Mutation.updateSpacePosition": "session",

  // Folders, files, docs and events.
  "Query.getFolder": "session",
  "Query.getFolders": "session",
  "Query.getFile": "session",
  "Query.getFiles": "session",
  "Query.getWall": "session",
  "Query.getWalls": "session",
  "Mutation.setFolder": "session",
  "Mutation.ediFolder": "session",
  "Mutation.delFolder": "session",
  "Mutation.setFile": "session",
  "Mutation.ediFile": "session",
  "Mutation.delFile": "session",
  "Mutation.setWorkspace": "session",
  "Mutation.updateWall": "session",
  "Mutation.delWorkspace": "session",
  "Query.getEvents": "session",
  "Query.getEvent": "session",
  "Mutation.setEvent": "session",
  "Mutation.delEvent": "session",
  "Mutation.ediEvent": "session",
  "Subscription.subFolder": "session",
  "Subscription.subFile": "session",
  "Subscription.subDoc": "session",
  "Subscription.subEvent": "session",

  // Profile and teams: the caller changes only themselves and their own teams.
  "Mutation.ediUser": "session",
  "Mutation.ediUserLanguage": "session",
  "Mutation.setTeam": "session",
  "Mutation.updateTeam": "session",
  "Mutation.leaveTeam": "session",
  "Mutation.removeUserTeam": "session",
  "Mutation.addUserTeam": "session",
  "Mutation.configureWorkspace": "session",
  "Subscription.subTeam": "session",

  // Session start and account removal: the session's own user only.
  "Mutation.setIdbrowser": "session",
  "Mutation.removeAccount": "session",
};
