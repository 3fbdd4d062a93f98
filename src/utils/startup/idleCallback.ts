// Safari has no idle callbacks; analytics and other deferred work schedule
// through them, so a short timer stands in.

const IDLE_BUDGET_MS = 50;

export interface IdleTarget {
  requestIdleCallback?: (callback: IdleRequestCallback, options?: IdleRequestOptions) => number;
  cancelIdleCallback?: (handle: number) => void;
  setTimeout: (handler: () => void, timeout: number) => number;
  clearTimeout: (handle: number) => void;
}

export function polyfillRequestIdleCallback(
  target: IdleTarget = window as unknown as IdleTarget,
  now: () => number = () => Date.now(),
): void {
  if (typeof target.requestIdleCallback === "function") return;
  target.requestIdleCallback = (callback) => {
    const scheduled = now();
    return target.setTimeout(() => {
      callback({
        didTimeout: false,
        timeRemaining: () => Math.max(0, IDLE_BUDGET_MS - (now() - scheduled)),
      });
    }, 1);
  };
  target.cancelIdleCallback = (handle) => target.clearTimeout(handle);
}
