import type { PersistOptions, PersistStorage, StorageValue } from "zustand/middleware";

// Local storage can be missing or refuse access (private windows, blocked site
// data, a full quota). The stores must keep working then: reads give nothing
// and writes are dropped.

export function readItem(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeItem(key: string, value: string | null): void {
  try {
    if (value === null) window.localStorage.removeItem(key);
    else window.localStorage.setItem(key, value);
  } catch {
    // Not remembered; the in-memory state still holds it.
  }
}

/**
 * A JSON store for the persist middleware that never throws: text that is not
 * JSON, or not shaped as the middleware writes it, reads as nothing stored.
 */
export function jsonStorage<S>(
  replacer?: (key: string, value: unknown) => unknown,
): PersistStorage<S> {
  return {
    getItem(name): StorageValue<S> | null {
      const text = readItem(name);
      if (text === null) return null;
      try {
        const value: unknown = JSON.parse(text);
        if (typeof value !== "object" || value === null || !("state" in value)) return null;
        return value as StorageValue<S>;
      } catch {
        return null;
      }
    },
    setItem(name, value) {
      writeItem(name, JSON.stringify(value, replacer));
    },
    removeItem(name) {
      writeItem(name, null);
    },
  };
}

/**
 * Persist options shared by the stores: every stored version is accepted and
 * `restore` checks it field by field, so an old or hand-edited value gives the
 * defaults instead of a broken state.
 */
export function persistOptions<S, P>(
  name: string,
  partialize: (state: S) => P,
  restore: (stored: unknown, current: S) => S,
  replacer?: (key: string, value: unknown) => unknown,
): PersistOptions<S, P> {
  return {
    name,
    storage: jsonStorage<P>(replacer),
    partialize,
    version: 0,
    migrate: (stored) => stored as P,
    merge: restore,
  };
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}
