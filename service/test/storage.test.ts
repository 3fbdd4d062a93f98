import { mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Readable } from "node:stream";
import { text } from "node:stream/consumers";
import { afterAll, describe, expect, it } from "vitest";
import { DirectoryStore } from "../src/storage/directory-store.js";

const root = mkdtempSync(join(tmpdir(), "tessaloom-storage-"));
afterAll(() => rmSync(root, { recursive: true, force: true }));
const store = new DirectoryStore(root);

describe("the directory store", () => {
  it("keeps, replaces, reads and removes objects by key", async () => {
    expect(await store.put("team/a/file.txt", Readable.from(["hello ", "world"]))).toEqual({
      size: 11,
    });
    await store.put("team/a/file.txt", Readable.from(["again"]));
    const stored = await store.get("team/a/file.txt");
    expect(stored?.size).toBe(5);
    expect(await text(stored!.body)).toBe("again");
    await store.delete("team/a/file.txt");
    await store.delete("team/a/file.txt");
    expect(await store.get("team/a/file.txt")).toBeNull();
    expect(await store.get("team/a")).toBeNull();
  });

  it.each(["", "../outside", "a/../../b", "a//b", "a/./b", "a\\b", "a\0b", ".partial/x", "/abs"])(
    "refuses the key %j",
    async (key) => {
      await expect(store.put(key, Readable.from(["x"]))).rejects.toThrow("Invalid storage key");
      await expect(store.get(key)).rejects.toThrow("Invalid storage key");
    },
  );

  it("keeps nothing of a body over the limit or of a failed stream", async () => {
    await expect(
      store.put("big.bin", Readable.from([Buffer.alloc(600), Buffer.alloc(600)]), {
        maxBytes: 1000,
      }),
    ).rejects.toThrow("The file is too large");
    const failing = new Readable({
      read() {
        this.destroy(new Error("connection reset"));
      },
    });
    await expect(store.put("cut.bin", failing)).rejects.toThrow("connection reset");
    expect(await store.get("big.bin")).toBeNull();
    expect(await store.get("cut.bin")).toBeNull();
    expect(readdirSync(join(root, ".partial"))).toEqual([]);
  });
});
