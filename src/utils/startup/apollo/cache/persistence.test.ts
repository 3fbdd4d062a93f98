import { gql } from "@apollo/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createCache } from "./createCache";
import {
  PERSISTED_CACHE_KEY,
  SCHEMA_VERSION_KEY,
  purgePersistedCache,
  setupCachePersistence,
} from "./persistence";

const QUERY = gql`
  query GetUser {
    getUser {
      id
      firstname
    }
  }
`;

function writeUser(cache: ReturnType<typeof createCache>, firstname: string) {
  cache.writeQuery({
    query: QUERY,
    data: { getUser: { __typename: "User", id: "u1", firstname } },
  });
}

function storedUser(): unknown {
  const raw = localStorage.getItem(PERSISTED_CACHE_KEY);
  return raw === null ? null : (JSON.parse(raw) as Record<string, unknown>)["User:u1"];
}

describe("cache persistence", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    localStorage.clear();
  });
  afterEach(async () => {
    await purgePersistedCache();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("keeps nothing in a browser tab", async () => {
    const cache = createCache();
    await setupCachePersistence(cache, { installed: false });
    writeUser(cache, "Ann");
    await vi.advanceTimersByTimeAsync(5000);
    expect(localStorage.length).toBe(0);
  });

  it("writes the cache back after a change in an installed app", async () => {
    localStorage.setItem(SCHEMA_VERSION_KEY, "2");
    const cache = createCache();
    const ready = setupCachePersistence(cache, { installed: true });
    await vi.advanceTimersByTimeAsync(0);
    await ready;
    writeUser(cache, "Ann");
    await vi.advanceTimersByTimeAsync(1500);
    expect(storedUser()).toMatchObject({ id: "u1", firstname: "Ann" });
  });

  it("restores the stored copy after start-up, not before, and an early write does not replace it", async () => {
    localStorage.setItem(SCHEMA_VERSION_KEY, "2");
    localStorage.setItem(
      PERSISTED_CACHE_KEY,
      JSON.stringify({
        ROOT_QUERY: { __typename: "Query", getUser: { __ref: "User:u1" } },
        "User:u1": { __typename: "User", id: "u1", firstname: "Stored" },
      }),
    );
    const cache = createCache();
    const ready = setupCachePersistence(cache, { installed: true });
    expect(cache.readQuery({ query: QUERY })).toBeNull();
    writeUser(cache, "Early");
    await vi.advanceTimersByTimeAsync(1500);
    await ready;
    expect(cache.readQuery({ query: QUERY })).toMatchObject({ getUser: { firstname: "Stored" } });
    expect(storedUser()).toMatchObject({ firstname: "Stored" });
  });

  it.each([
    ["an older layout", "1"],
    ["no layout version", null],
  ])("discards a stored copy of %s and records the layout", async (_, version) => {
    if (version !== null) localStorage.setItem(SCHEMA_VERSION_KEY, version);
    localStorage.setItem(PERSISTED_CACHE_KEY, JSON.stringify({ "User:u1": { id: "u1" } }));
    const cache = createCache();
    await setupCachePersistence(cache, { installed: true });
    await vi.advanceTimersByTimeAsync(0);
    expect(localStorage.getItem(PERSISTED_CACHE_KEY)).toBeNull();
    expect(localStorage.getItem(SCHEMA_VERSION_KEY)).toBe("2");
    expect(cache.extract()).toEqual({});
  });

  it("continues with an empty cache when the stored copy cannot be read", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    localStorage.setItem(SCHEMA_VERSION_KEY, "2");
    localStorage.setItem(PERSISTED_CACHE_KEY, "{not json");
    const cache = createCache();
    const ready = setupCachePersistence(cache, { installed: true });
    await vi.advanceTimersByTimeAsync(0);
    await ready;
    expect(warn.mock.calls[0][0]).toBe("Cache persistence failed, continuing without cache:");
    expect(cache.extract()).toEqual({});
  });

  it("purges the stored copy on sign-out and writes nothing back afterwards", async () => {
    localStorage.setItem(SCHEMA_VERSION_KEY, "2");
    const cache = createCache();
    const ready = setupCachePersistence(cache, { installed: true });
    await vi.advanceTimersByTimeAsync(0);
    await ready;
    writeUser(cache, "Ann");
    await vi.advanceTimersByTimeAsync(1500);
    expect(storedUser()).not.toBeNull();

    writeUser(cache, "Pending");
    await purgePersistedCache();
    await vi.advanceTimersByTimeAsync(5000);
    writeUser(cache, "After");
    await vi.advanceTimersByTimeAsync(5000);
    expect(localStorage.getItem(PERSISTED_CACHE_KEY)).toBeNull();
  });
});
