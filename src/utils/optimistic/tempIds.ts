// Temporary ids of optimistic records the service will name. They carry the
// current time in milliseconds; a counter keeps two made within the same
// millisecond apart.

export const TEMP_PREFIX = "temp-";

export type TempIdMaker = (prefix: string) => string;

export function createTempIdMaker(now: () => number = Date.now): TempIdMaker {
  let lastMs = Number.NaN;
  let sameMs = 0;
  return (prefix) => {
    const ms = now();
    sameMs = ms === lastMs ? sameMs + 1 : 0;
    lastMs = ms;
    return sameMs === 0 ? `${prefix}${ms}` : `${prefix}${ms}-${sameMs}`;
  };
}

const makeId = createTempIdMaker();

export const tempTeamId = () => makeId("temp-team-");
export const tempUserId = () => makeId("temp-user-");
export const tempMessageId = () => makeId("temp-");
export const tempTaskId = () => makeId("temp-task-");
export const tempTagId = () => makeId("temp-tag-");
export const tempEventId = () => makeId("temp-event-");
export const tempVideocallId = () => makeId("temp-videocall-");
export const tempReactionId = () => makeId("temp-");

/** A user setting the service has not stored yet. */
export function settingTempId(setting: { id?: string | null; name: string }): string {
  return setting.id ? setting.id : `${TEMP_PREFIX}${setting.name}`;
}

/** True for an id of an optimistic record that the service has not named yet. */
export function isTempId(id: unknown): id is string {
  return typeof id === "string" && id.startsWith(TEMP_PREFIX);
}
