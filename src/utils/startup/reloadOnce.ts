// After a deployment an open page may ask for code chunks that no longer
// exist; one reload fetches the new build. If the chunk is still missing after
// that reload, reloading again would only loop, so the page shows the error
// screen instead. The time of the last automatic reload is kept in session
// storage, which survives the reload but not the tab.

export const RELOAD_ATTEMPT_KEY = "app-reload-attempted";
/** How long after an automatic reload no further one happens. */
export const RELOAD_WINDOW_MS = 60_000;

/** Whether an automatic reload may happen now, given the stored time of the last one. */
export function mayReload(
  stored: string | null,
  now: number,
  windowMs: number = RELOAD_WINDOW_MS,
): boolean {
  if (stored === null || stored.trim() === "") return true;
  const at = Number(stored);
  // A value that is not a time (or a time after now, when the clock was set
  // back) says nothing about a recent reload.
  if (!Number.isFinite(at) || at > now) return true;
  return now - at >= windowMs;
}

export interface ReloadDeps {
  storage: () => Pick<Storage, "getItem" | "setItem"> | null;
  now: () => number;
  reload: () => void;
}

function sessionStorageOrNull(): Storage | null {
  try {
    return window.sessionStorage;
  } catch {
    return null;
  }
}

const pageDeps: ReloadDeps = {
  storage: sessionStorageOrNull,
  now: () => Date.now(),
  reload: () => window.location.reload(),
};

/**
 * Reloads the page unless an automatic reload happened within the window, and
 * says whether it did. Without session storage there is no way to tell a
 * second attempt from the first, so the page never reloads on its own.
 */
export function reloadOnce(deps: ReloadDeps = pageDeps): boolean {
  try {
    const storage = deps.storage();
    if (storage === null) return false;
    const now = deps.now();
    if (!mayReload(storage.getItem(RELOAD_ATTEMPT_KEY), now)) return false;
    storage.setItem(RELOAD_ATTEMPT_KEY, String(now));
  } catch {
    return false;
  }
  deps.reload();
  return true;
}
