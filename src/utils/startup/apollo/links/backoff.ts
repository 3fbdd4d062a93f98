// Reconnection pacing of the subscription socket: exponential back-off with
// jitter, cut short when the user comes back to the page.

export const RETRY_BASE_MS = 1000;
export const RETRY_MAX_MS = 30000;
const JITTER_SHARE = 0.2;

/** Base delay before a retry, given how many retries were already made (0 for the first). */
export function baseRetryDelay(retries: number): number {
  return Math.min(RETRY_BASE_MS * 2 ** Math.max(0, retries - 1), RETRY_MAX_MS);
}

/** `ms` plus a uniformly random whole number from 0 to floor(ms × 0.2). */
export function jitter(ms: number, random: () => number = Math.random): number {
  const spread = Math.floor(ms * JITTER_SHARE);
  return ms + Math.min(spread, Math.floor(random() * (spread + 1)));
}

export interface Timers {
  setTimeout(callback: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

const globalTimers: Timers = {
  setTimeout: (callback, ms) => globalThis.setTimeout(callback, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

/**
 * Decides how long the socket waits before each retry. A user action sets the
 * force-immediate flag: the next retry starts at once (a wait already running
 * ends early), and the one after waits the normal back-off again.
 */
export class ReconnectPacer {
  private forceImmediate = false;
  private pending: { handle: unknown; resolve: () => void } | null = null;

  constructor(
    private readonly random: () => number = Math.random,
    private readonly timers: Timers = globalTimers,
  ) {}

  /** Called by the recovery listeners. */
  forceNextRetry(): void {
    if (this.pending) {
      const { handle, resolve } = this.pending;
      this.pending = null;
      this.timers.clearTimeout(handle);
      resolve();
      return;
    }
    this.forceImmediate = true;
  }

  /** The delay of the next retry; consumes the force-immediate flag. */
  nextDelay(retries: number): number {
    if (this.forceImmediate) {
      this.forceImmediate = false;
      return 0;
    }
    return jitter(baseRetryDelay(retries), this.random);
  }

  /** graphql-ws `retryWait`. */
  readonly retryWait = (retries: number): Promise<void> => {
    const ms = this.nextDelay(retries);
    if (ms === 0) return Promise.resolve();
    return new Promise<void>((resolve) => {
      const handle = this.timers.setTimeout(() => {
        this.pending = null;
        resolve();
      }, ms);
      this.pending = { handle, resolve };
    });
  };
}
