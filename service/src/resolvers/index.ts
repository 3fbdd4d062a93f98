import { accountResolvers } from "./account.js";
import { chatResolvers } from "./chats.js";
import { eventResolvers } from "./events.js";
import { placeListResolvers } from "./place-lists.js";
import { placeResolvers } from "./places.js";
import { sessionResolvers } from "./session.js";
import { spaceResolvers } from "./spaces.js";
import { tagResolvers } from "./tags.js";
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
  placeResolvers,
  placeListResolvers,
  eventResolvers,
];
