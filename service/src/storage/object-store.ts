import type { Readable } from "node:stream";

/** Why a write was refused; the HTTP layer turns these into answers. */
export class StorageError extends Error {
  override name = "StorageError";

  constructor(
    message: string,
    readonly kind: "invalid-key" | "too-large",
  ) {
    super(message);
  }
}

export interface StoredObject {
  size: number;
  body: Readable;
}

/**
 * Where the service keeps the files it is given (uploads, avatars, exports),
 * by key: a relative path of "/"-separated segments. Every service instance
 * must see the same objects: a directory all instances mount, or later an
 * S3-compatible bucket behind this same interface.
 */
export interface ObjectStore {
  /**
   * Streams `body` in under `key`, replacing what was there. The object
   * appears only once complete: a failed or refused write leaves nothing under
   * the key. Refuses (and keeps nothing of) a body longer than `maxBytes`.
   */
  put(key: string, body: Readable, options?: { maxBytes?: number }): Promise<{ size: number }>;
  /** The object's bytes, or null when there is none. */
  get(key: string): Promise<StoredObject | null>;
  /** Removes the object; removing a missing one is not an error. */
  delete(key: string): Promise<void>;
}

const SEGMENT = /^[^/\\\0]+$/;

/** The key's segments, or a StorageError for a key that could name a path outside the store. */
export function keySegments(key: string): string[] {
  const segments = key.split("/");
  const valid = segments.every(
    (segment) => SEGMENT.test(segment) && segment !== "." && segment !== "..",
  );
  if (!valid || key.length > 1024) throw new StorageError("Invalid storage key", "invalid-key");
  return segments;
}
