import { IS_DEVELOPMENT } from "@/utils/constants/settings";

const silent = () => {};

/**
 * Plain logging is for developers; outside development it would only fill the
 * user's console. Warnings and errors stay.
 */
export function silenceConsole(development: boolean = IS_DEVELOPMENT, target: Console = console) {
  if (!development) target.log = silent;
}
