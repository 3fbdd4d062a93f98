import { ServiceError } from "../errors.js";

/** The longest delay a test may ask for: a forgotten one must not hang a run. */
export const MAX_DELAY_MS = 60_000;

interface Remaining<T> {
  value: T;
  /** Calls still affected; null while it lasts until reset. */
  left: number | null;
}

function take<T>(table: Map<string, Remaining<T>>, key: string): T | undefined {
  const entry = table.get(key);
  if (!entry) return undefined;
  if (entry.left !== null && --entry.left <= 0) table.delete(key);
  return entry.value;
}

/**
 * Failures and delays that end-to-end tests ask for through the test hooks.
 * Exists only in test mode; elsewhere the service holds null instead.
 */
export class TestFaults {
  private readonly errors = new Map<string, Remaining<string>>();
  private readonly delays = new Map<string, Remaining<number>>();

  /** The next `count` calls of a root field fail with `message`. */
  injectError(field: string, message: string, count = 1): void {
    this.errors.set(field, { value: message, left: count });
  }

  /**
   * Calls of the operation wait `ms` first: the next `count` calls, or every
   * call until reset when no count is given. 0 ms removes the delay.
   */
  delay(operationName: string, ms: number, count: number | null = null): void {
    if (ms <= 0) this.delays.delete(operationName);
    else this.delays.set(operationName, { value: Math.min(ms, MAX_DELAY_MS), left: count });
  }

  /** Throws the injected error of a root field, if one is waiting. */
  raiseInjected(field: string): void {
    const message = take(this.errors, field);
    if (message !== undefined) throw new ServiceError(message, "INJECTED");
  }

  /** Waits as long as a delay of the operation asks. */
  async waitFor(operationName: string | undefined): Promise<void> {
    if (!operationName) return;
    const ms = take(this.delays, operationName);
    if (ms !== undefined) await new Promise((resolve) => setTimeout(resolve, ms));
  }

  reset(): void {
    this.errors.clear();
    this.delays.clear();
  }
}
