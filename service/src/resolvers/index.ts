import { accountResolvers } from "./account.js";
import { chatResolvers } from "./chats.js";
import { docResolvers } from "./docs.js";
import { eventResolvers } from "./events.js";
import { fileResolvers } from "./files.js";
import { folderResolvers } from "./folders.js";
import { integrationResolvers } from "./integrations.js";
import { messageResolvers } from "./messages.js";
import { sessionResolvers } from "./session.js";
import { spaceResolvers } from "./spaces.js";
import { stateResolvers } from "./states.js";
import { tagResolvers } from "./tags.js";
import { taskResolvers } from "./tasks.js";
import { teamResolvers } from "./teams.js";
import type { RootResolvers } from "./types.js";
import { userResolvers } from "./users.js";

/**
 * Every record's root fields, one file each beside its schema file. Add a new
 * record here and its fields to the policy table.
 */
export const AREAS: readonly RootResolvers[] = [
  sessionResolvers,
  accountResolvers,
  userResolvers,
  teamResolvers,
  spaceResolvers,
  tagResolvers,
  taskResolvers,
  stateResolvers,
  chatResolvers,
  messageResolvers,
  folderResolvers,
  fileResolvers,
  docResolvers,
  eventResolvers,
  integrationResolvers,
];
