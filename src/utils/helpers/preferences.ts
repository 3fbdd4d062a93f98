// Preferences kept in this browser's local storage. Storage can be missing or
// refuse access (private windows, blocked site data); reads then give the
// default and writes are dropped.

export const ACTIVITY_MESSAGES_KEY = "tessaloom_activity_messages_enabled";
const INVITATION_KEY = "tessaloom_external_invitation_id";

function read(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

function write(key: string, value: string | null): void {
  try {
    if (value === null) window.localStorage.removeItem(key);
    else window.localStorage.setItem(key, value);
  } catch {
    // Nothing to do: the preference just is not remembered.
  }
}

/** Whether chats show activity messages; on unless turned off. */
export function getActivityMessagesEnabled(): boolean {
  return read(ACTIVITY_MESSAGES_KEY) !== "false";
}

export function setActivityMessagesEnabled(enabled: boolean): void {
  write(ACTIVITY_MESSAGES_KEY, enabled ? "true" : "false");
}

export function invitationKey(meetingroom: string): string {
  return `${INVITATION_KEY}_${meetingroom}`;
}

/** The invitation id of this browser's guest request for a meeting room. */
export function getExternalInvitationId(meetingroom: string): string | null {
  return read(invitationKey(meetingroom));
}

export function saveExternalInvitationId(meetingroom: string, invitation: string): void {
  write(invitationKey(meetingroom), invitation);
}

export function removeExternalInvitationId(meetingroom: string): void {
  write(invitationKey(meetingroom), null);
}
