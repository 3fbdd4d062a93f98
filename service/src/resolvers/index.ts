import { accountResolvers } from "./account.js";
import { chatResolvers } from "./chats.js";
import { integrationResolvers } from "./integrations.js";
import { eventResolvers } from "./events.js";
import { messageResolvers } from "./messages.js";
import { placeListResolvers } from "./place-lists.js";
import { placeResolvers } from "./places.js";
import { sessionResolvers } from "./session.js";
import { sessionStartResolvers } from "./session-start.js";
import { spaceEditResolvers } from "./space-edit.js";
import { spaceResolvers } from "./spaces.js";
import { spaceTreeResolvers } from "./space-tree.js";
import { tagResolvers } from "./tags.js";
import { taskResolvers } from "./tasks.js";
import { profileResolvers } from "./profile.js";
import { teamChangeResolvers } from "./team-changes.js";
import { teamResolvers } from "./teams.js";
import type { RootResolvers } from "./types.js";
import { userResolvers } from "./users.js";

/** Every area's root fields. Add a new area here and its fields to the policy table. */
export const AREAS: readonly RootResolvers[] = [
  sessionResolvers,
  accountResolvers,
  userResolvers,
  teamResolvers,
  spaceResolvers,
  chatResolvers,
  tagResolvers,
  integrationResolvers,
  messageResolvers,
  taskResolvers,
  spaceEditResolvers,
  placeResolvers,
  placeListResolvers,
  eventResolvers,
  // Profile, settings and team changes.
  profileResolvers,
  teamChangeResolvers,
  // Push registration and account removal.
  sessionStartResolvers,
  // The sidebar's space tree: lists and the caller's space order.
  spaceTreeResolvers,
];
