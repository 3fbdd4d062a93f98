import { DARK_MODE_KEY } from "@/utils/startup/theme";

/** Remembers the dark-mode choice for the next page load; storage may refuse. */
export function rememberDarkMode(active: boolean): void {
  try {
    window.localStorage.setItem(DARK_MODE_KEY, active ? "true" : "false");
  } catch {
    // The choice still holds for this page; the next load reads the user's setting.
  }
}
