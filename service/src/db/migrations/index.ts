import type { SchemaChange } from "../migrate.js";
import { initialSchema } from "./0001-initial.js";
import { accessTokenRotation } from "./0002-access-token-rotation.js";
import { accountEntry } from "./0003-account-entry.js";
import { chatMessages } from "./0004-chat-messages.js";
import { placesFileCode } from "./0005-places-file-code.js";
import { sessionPushToken } from "./0006-session-push-token.js";
import { sharedInstanceState } from "./0007-shared-instance-state.js";
import { timeEntries } from "./0008-time-entries.js";

/** Every schema change, oldest first. Never edit an applied one: add a new one. */
export const SCHEMA_CHANGES: readonly SchemaChange[] = [
  initialSchema,
  accessTokenRotation,
  accountEntry,
  chatMessages,
  placesFileCode,
  sessionPushToken,
  sharedInstanceState,
  timeEntries,
];
