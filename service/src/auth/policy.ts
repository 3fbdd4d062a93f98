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
};
