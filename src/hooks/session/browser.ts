/** Loads the app afresh at its root: nothing of the previous page survives. */
export function restartApp(): void {
  window.location.assign(`${window.location.origin}/`);
}

/** Leaves the app for another site. */
export function openSite(url: string): void {
  window.location.assign(url);
}
