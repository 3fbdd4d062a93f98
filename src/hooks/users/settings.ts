import { getStateSetting } from "@/js/utils/records";
import { isTempId } from "@/utils/optimistic";

type Maybe<T> = T | null | undefined;

export interface StoredSetting {
  __typename?: "Setting";
  id: string;
  name?: Maybe<string>;
  active?: Maybe<boolean>;
}

/** A switch's stored name: the channel alone, or channel "_" option. */
export function settingName(channel: string, optionId?: Maybe<string>): string {
  return optionId ? `${channel}_${optionId}` : channel;
}

/**
 * Whether a switch is on. A user without any stored setting reads the same
 * defaults as one who lacks just this one.
 */
export function readSetting(
  settings: Maybe<ReadonlyArray<Maybe<StoredSetting>>>,
  channel: string,
  optionId?: Maybe<string>,
): boolean {
  return getStateSetting(settings ?? [], settingName(channel, optionId)).active;
}

/**
 * The id to send for a switch: the stored setting's, never the temporary id of
 * a prediction still in flight (the service knows the setting by its name).
 */
export function settingIdToSend(
  settings: Maybe<ReadonlyArray<Maybe<StoredSetting>>>,
  name: string,
): string | null {
  const id = getStateSetting(settings ?? [], name).id;
  return id && !isTempId(id) ? id : null;
}

/**
 * The user's settings with a saved one in place: it replaces the entry with
 * its id, or with its name (a prediction under a temporary id), else joins the
 * end. A user never lists two settings of one name.
 */
export function withSavedSetting<T extends StoredSetting>(
  settings: Maybe<ReadonlyArray<T>>,
  saved: T,
): T[] {
  const list = [...(settings ?? [])];
  const at = list.findIndex((setting) => setting.id === saved.id);
  const index = at !== -1 ? at : list.findIndex((setting) => setting.name === saved.name);
  if (index === -1) return [...list, saved];
  list[index] = saved;
  return list.filter((setting, i) => i === index || setting.name !== saved.name);
}
