import { randomUUID } from "node:crypto";
import { createReadStream, createWriteStream } from "node:fs";
import { mkdir, rename, rm, stat } from "node:fs/promises";
import { join } from "node:path";
import { Transform, type Readable } from "node:stream";
import { pipeline } from "node:stream/promises";
import { keySegments, StorageError, type ObjectStore, type StoredObject } from "./object-store.js";

// Partial writes live here, on the same file system as their final place, so
// that moving one into place is a single rename.
const PARTIAL = ".partial";

/** Objects as files below one directory (STORAGE_DIR), shared by every instance that mounts it. */
export class DirectoryStore implements ObjectStore {
  constructor(private readonly root: string) {}

  async put(key: string, body: Readable, options: { maxBytes?: number } = {}) {
    const target = this.pathOf(key);
    const partialDir = join(this.root, PARTIAL);
    await mkdir(partialDir, { recursive: true });
    const partial = join(partialDir, randomUUID());
    let size = 0;
    const limit = options.maxBytes ?? Infinity;
    const counter = new Transform({
      transform(chunk: Buffer, _encoding, done) {
        size += chunk.length;
        if (size > limit) done(new StorageError("The file is too large", "too-large"));
        else done(null, chunk);
      },
    });
    try {
      await pipeline(body, counter, createWriteStream(partial, { flags: "wx" }));
      await mkdir(join(target, ".."), { recursive: true });
      await rename(partial, target);
    } catch (error) {
      await rm(partial, { force: true });
      throw error;
    }
    return { size };
  }

  async get(key: string): Promise<StoredObject | null> {
    const path = this.pathOf(key);
    const info = await stat(path).catch(() => null);
    if (!info?.isFile()) return null;
    return { size: info.size, body: createReadStream(path) };
  }

  async delete(key: string): Promise<void> {
    await rm(this.pathOf(key), { force: true });
  }

  private pathOf(key: string): string {
    const segments = keySegments(key);
    if (segments[0] === PARTIAL) throw new StorageError("Invalid storage key", "invalid-key");
    return join(this.root, ...segments);
  }
}
