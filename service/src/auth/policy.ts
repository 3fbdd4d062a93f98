/**
 * Which root operations may run without a session. Everything else requires
 * one; the schema builder wraps every root field with this check and refuses
 * to start if a root field is missing from this table.
 */
export type RootPolicy = "public" | "session";

export const ROOT_POLICIES: Readonly<Record<string, RootPolicy>> = {
  // Session: signing in and out needs none; the push token is the session's own.
  "Mutation.login": "public",
  "Mutation.refreshToken": "public",
  "Mutation.logout": "public",
  "Mutation.setIdbrowser": "session",

  // Account entry needs no session; only the signed-in user removes their account.
  "Query.checkEmail": "public",
  "Query.verifyAccount": "public",
  "Mutation.setUserBasic": "public",
  "Mutation.ediUserBasic": "public",
  "Mutation.resendEmail": "public",
  "Mutation.forgotPassword": "public",
  "Mutation.updatePassword": "public",
  "Mutation.removeAccount": "session",

  // Users: the caller changes only themselves. The sign-up page reads getUserBasic
  // before sign-in.
  "Query.getUserBasic": "public",
  "Query.getUser": "session",
  "Query.getUsers": "session",
  "Mutation.setSetting": "session",
  "Mutation.ediUser": "session",
  "Mutation.ediUserLanguage": "session",
  "Subscription.subUser": "session",

  // Teams: the caller changes only their own. The share and meeting pages read
  // getTeamData before sign-in.
  "Query.getTeamData": "public",
  "Query.getTeam": "session",
  "Query.getTeams": "session",
  "Mutation.setTeam": "session",
  "Mutation.updateTeam": "session",
  "Mutation.leaveTeam": "session",
  "Mutation.removeUserTeam": "session",
  "Mutation.addUserTeam": "session",
  "Mutation.configureWorkspace": "session",
  "Subscription.subTeam": "session",

  // Spaces: the invitation page reads getProjectBasic before sign-in.
  "Query.getProjectBasic": "public",
  "Query.getProjects": "session",
  "Mutation.joinProject": "session",
  "Mutation.setProject": "session",
  "Mutation.ediProject": "session",
  "Mutation.delProject": "session",
  "Mutation.updateSpacePosition": "session",
  "Subscription.subProject": "session",

  // Tags and lists.
  "Query.getTags": "session",
  "Mutation.setTag": "session",
  "Mutation.ediTag": "session",
  "Mutation.delTag": "session",

  // Tasks.
  "Query.getTasks": "session",
  "Query.getTask": "session",
  "Mutation.setTask": "session",
  "Mutation.ediTask": "session",
  "Mutation.duplicateTask": "session",
  "Mutation.delTask": "session",
  "Mutation.followTask": "session",
  "Mutation.unfollowTask": "session",
  "Mutation.updateSubtaskPosition": "session",
  "Mutation.updateTaskPositions": "session",
  "Mutation.addTimeEntry": "session",
  "Mutation.removeTimeEntry": "session",
  "Query.getStatesProject": "session",
  "Mutation.createState": "session",
  "Mutation.updateState": "session",
  "Mutation.deleteState": "session",
  "Mutation.updateStates": "session",
  "Subscription.subTask": "session",

  // Chats.
  "Query.getPrivats": "session",
  "Query.getMeetingrooms": "session",
  "Query.getMeetingroom": "session",
  "Mutation.lastViewed": "session",
  "Mutation.initiateMeetingroom": "session",
  "Subscription.subPrivat": "session",

  // Messages and reactions.
  "Query.getMessages": "session",
  "Mutation.setMessage": "session",
  "Mutation.ediMessage": "session",
  "Mutation.delMessage": "session",
  "Mutation.setReaction": "session",
  "Mutation.delReaction": "session",
  "Subscription.subMessage": "session",
  "Subscription.subReaction": "session",

  // Folders.
  "Query.getFolder": "session",
  "Query.getFolders": "session",
  "Mutation.setFolder": "session",
  "Mutation.ediFolder": "session",
  "Mutation.delFolder": "session",
  "Subscription.subFolder": "session",

  // Files.
  "Query.getFile": "session",
  "Query.getFiles": "session",
  "Mutation.setFile": "session",
  "Mutation.ediFile": "session",
  "Mutation.delFile": "session",
  "Subscription.subFile": "session",

  // Docs.
  "Query.getWall": "session",
  "Query.getWalls": "session",
  "Mutation.setWorkspace": "session",
  "Mutation.updateWall": "session",
  "Mutation.delWorkspace": "session",
  "Subscription.subDoc": "session",

  // Events.
  "Query.getEvents": "session",
  "Query.getEvent": "session",
  "Mutation.setEvent": "session",
  "Mutation.ediEvent": "session",
  "Mutation.delEvent": "session",
  "Subscription.subEvent": "session",

  // Integrations.
  "Subscription.subGithubInstallation": "session",
};
