// Product event names and, for each, the only properties it may carry.
// Callers often hand over a mutation's variables whole; the allow-list keeps
// message bodies, logos, invitees' addresses, passwords and tokens out of the
// report whatever the caller passes.

export const AUTH_EVENTS = [
  "auth_signup_started",
  "auth_signup_completed",
  "auth_login_attempted",
  "auth_login_successful",
  "auth_logout",
  "auth_password_reset_requested",
  "auth_password_updated",
  "user_device_token_updated",
  "user_profile_updated",
  "user_language_updated",
  "user_setting_updated",
  "user_permission_updated",
] as const;

export const WORK_EVENTS = [
  "space_created",
  "space_updated",
  "space_deleted",
  "task_created",
  "task_updated",
  "task_deleted",
  "task_timer_opened",
  "task_timer_started",
  "task_timer_manual_entry_added",
  "doc_created",
  "doc_updated",
  "doc_deleted",
  "folder_created",
  "folder_updated",
  "folder_deleted",
  "file_uploaded",
  "file_updated",
  "file_deleted",
  "comment_added",
] as const;

export const CALENDAR_EVENTS = [
  "event_created",
  "event_updated",
  "event_deleted",
  "meeting_joined",
  "meeting_left",
  "meeting_initiated",
] as const;

export const MESSAGING_EVENTS = [
  "privat_sent",
  "chat_message_sent",
  "reaction_added",
  "reaction_removed",
  "ai_conversation_created",
  "ai_conversation_deleted",
  "ai_message_sent",
  "ai_message_deleted",
  "ai_message_done",
] as const;

export const TEAM_EVENTS = [
  "team_created",
  "team_updated",
  "team_user_added",
  "team_left",
  "team_defaulted",
] as const;

export const INTERFACE_EVENTS = [
  "search_results",
  "ui_sidebar_toggled",
  "ui_view_changed",
  "ui_column_visibility_toggled",
  "exp_new_dashboard",
] as const;

export const GITHUB_EVENTS = [
  "github_install_clicked",
  "github_install_opened",
  "github_configure_clicked",
  "github_disconnect_clicked",
  "github_disconnected",
  "github_sync_setting_changed",
  "github_pr_linked",
] as const;

export const EVENT_NAMES = [
  ...AUTH_EVENTS,
  ...WORK_EVENTS,
  ...CALENDAR_EVENTS,
  ...MESSAGING_EVENTS,
  ...TEAM_EVENTS,
  ...INTERFACE_EVENTS,
  ...GITHUB_EVENTS,
] as const;

export type EventName = (typeof EVENT_NAMES)[number];

const NONE: readonly string[] = [];

/**
 * What each event may report. Ids, kinds, counts and switches only; free text
 * is limited to what the event is about (a search query, the user's own
 * address on the sign-in screens).
 */
export const EVENT_PROPERTIES: Readonly<Record<EventName, readonly string[]>> = {
  auth_signup_started: ["email"],
  auth_signup_completed: ["userId"],
  auth_login_attempted: ["email", "method"],
  auth_login_successful: ["userId"],
  auth_logout: NONE,
  auth_password_reset_requested: ["email"],
  auth_password_updated: NONE,
  user_device_token_updated: NONE,
  user_profile_updated: ["fields"],
  user_language_updated: ["language"],
  user_setting_updated: ["name", "active"],
  user_permission_updated: ["userId", "role"],

  space_created: ["id", "spaceId", "type", "color"],
  space_updated: ["id", "spaceId", "type", "color"],
  space_deleted: ["spaceId"],
  task_created: [
    "id",
    "taskId",
    "project",
    "stateProject",
    "sprint",
    "parentTask",
    "priority",
    "deadline",
    "recurrentFrequency",
    "recurrentAmount",
  ],
  task_updated: [
    "id",
    "taskId",
    "project",
    "newproject",
    "stateProject",
    "sprint",
    "parentTask",
    "priority",
    "deadline",
    "recurrentFrequency",
    "recurrentAmount",
  ],
  task_deleted: ["taskId", "delSubtasks"],
  task_timer_opened: ["taskId"],
  task_timer_started: ["taskId"],
  task_timer_manual_entry_added: ["taskId", "duration"],
  doc_created: ["id", "docId", "project", "folder"],
  doc_updated: ["wall", "docId", "description", "shared", "folder", "project"],
  doc_deleted: ["docId"],
  folder_created: ["project", "folder", "task", "level", "type"],
  folder_updated: ["folder"],
  folder_deleted: ["folder", "folderId"],
  file_uploaded: ["category", "type", "size", "duration", "project", "folder", "task", "privat"],
  file_updated: ["file", "fileId", "folder", "project", "shared"],
  file_deleted: ["file", "fileId"],
  comment_added: ["task", "taskId", "messageId"],

  event_created: ["id", "eventId", "type", "recurring", "meeting"],
  event_updated: ["id", "eventId", "type", "recurring", "meeting"],
  event_deleted: ["id", "eventId"],
  meeting_joined: ["meetingroom", "meetingroomId"],
  meeting_left: ["meetingroom", "meetingroomId"],
  meeting_initiated: ["meetingroom", "meetingroomId", "project"],

  privat_sent: ["privat", "type"],
  chat_message_sent: [
    "id",
    "project",
    "meetingroom",
    "privat",
    "task",
    "type",
    "file",
    "parentId",
    "isThread",
  ],
  reaction_added: ["messageId", "emoji"],
  reaction_removed: ["id", "reactionId"],
  ai_conversation_created: ["id", "conversationId", "type"],
  ai_conversation_deleted: ["id", "conversationId"],
  ai_message_sent: ["aiconversation", "type", "action", "persona", "tone"],
  ai_message_deleted: ["id", "messageId"],
  ai_message_done: ["aiconversation", "conversationId"],

  team_created: ["teamId"],
  team_updated: ["teamId", "ambientAnswers", "brainMention", "reportsAi"],
  team_user_added: ["teamId", "type"],
  team_left: ["teamId"],
  team_defaulted: ["teamId"],

  search_results: ["query", "results"],
  ui_sidebar_toggled: ["open", "collapsed"],
  ui_view_changed: ["view", "layout", "space"],
  ui_column_visibility_toggled: ["column", "name", "action", "space"],
  exp_new_dashboard: ["enabled", "variant"],

  github_install_clicked: ["teamId"],
  github_install_opened: ["teamId"],
  github_configure_clicked: ["login", "targetType"],
  github_disconnect_clicked: ["installationId"],
  github_disconnected: ["installationId"],
  github_sync_setting_changed: ["setting", "value"],
  github_pr_linked: ["taskId"],
};

export type EventProperties = Readonly<Record<string, unknown>>;

function asText(value: unknown): string | undefined {
  if (typeof value === "string") return value;
  if (typeof value === "number" || typeof value === "boolean") return String(value);
  // Lists of ids or field names read as one comma-separated text; anything
  // nested (records, editor blocks, files) is never reported.
  if (Array.isArray(value) && value.every((item) => ["string", "number"].includes(typeof item)))
    return value.join(",");
  return undefined;
}

/**
 * The event's report: its allowed properties as text, plus the page path.
 * Unknown properties, nested values and empty values are dropped.
 */
export function eventMetadata(
  name: EventName,
  properties: EventProperties,
  path: string,
): Record<string, string> {
  const metadata: Record<string, string> = {};
  for (const key of EVENT_PROPERTIES[name] ?? NONE) {
    if (!Object.hasOwn(properties, key)) continue;
    const raw = properties[key];
    // A doc's description is reported only as present or not.
    const text =
      name === "doc_updated" && key === "description" ? String(raw != null) : asText(raw);
    if (text !== undefined) metadata[key] = text;
  }
  metadata.path = path;
  return metadata;
}

export function isEventName(name: string): name is EventName {
  return Object.hasOwn(EVENT_PROPERTIES, name);
}
