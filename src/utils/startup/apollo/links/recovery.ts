// A user who comes back to the page should not wait out a long back-off: any
// sign of them (focus, network back, a click, a key, the tab shown again)
// makes the socket's next retry immediate.

const WINDOW_EVENTS = ["focus", "online", "click", "keydown"] as const;

let installed = false;

/** Installs the listeners once per page; later calls do nothing. */
export function installRecoveryListeners(onActivity: () => void): void {
  if (installed || typeof window === "undefined") return;
  installed = true;
  for (const event of WINDOW_EVENTS) window.addEventListener(event, onActivity);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") onActivity();
  });
}
