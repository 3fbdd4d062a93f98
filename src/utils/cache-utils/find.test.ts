import { ApolloClient, InMemoryCache, type DocumentNode } from "@apollo/client";
import { parse } from "graphql";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  findDocInCacheOrNot,
  findIdInCache,
  findItemInCache,
  findSprintInCache,
  findTaskInCache,
  findUserInCache,
} from "./find";
import { seedRecord } from "./testkit";

let cache: InMemoryCache;
beforeEach(() => {
  cache = new InMemoryCache();
});
afterEach(() => {
  vi.restoreAllMocks();
});

const user = (id: string) => ({
  __typename: "User",
  id,
  firstname: `F${id}`,
  lastname: `L${id}`,
  profileImg: null,
  email: `${id}@x.co`,
});

describe("find helpers", () => {
  beforeEach(() => {
    seedRecord(
      cache,
      { __typename: "Tag", id: "tag", name: "t", isSprint: false },
      "id name isSprint",
    );
    seedRecord(
      cache,
      { __typename: "Tag", id: "list", name: "l", isSprint: true },
      "id name isSprint",
    );
    seedRecord(cache, user("u1"), "id firstname lastname profileImg email");
  });

  it.each([
    ["a plain tag is not a list", "tag", null],
    ["a tag that is a list", "list", "list"],
    ["an id the cache does not hold", "nope", null],
  ])("findSprintInCache: %s", (_, id, expected) => {
    expect(findSprintInCache(cache, id)?.id ?? null).toBe(expected);
  });

  it.each([
    ["by type", () => findUserInCache(cache, "u1"), "User"],
    ["of any type", () => findIdInCache(cache, "u1"), "User"],
    ["of another type: none", () => findTaskInCache(cache, "u1"), null],
    [
      "through the client",
      () => findItemInCache(new ApolloClient({ cache }), "u1", "User"),
      "User",
    ],
  ])("finds a record %s", (_, find, typename) => {
    expect(find()?.__typename ?? null).toBe(typename);
  });

  it("finds a record through an optimistic change in flight", () => {
    cache.recordOptimisticTransaction((c) => {
      c.writeFragment({
        id: "User:u1",
        fragment: parse("fragment N on User { firstname }") as DocumentNode,
        data: { __typename: "User", firstname: "Pending" },
      });
    }, "edit");
    expect(findUserInCache(cache, "u1")?.firstname).toBe("Pending");
  });
});

describe("resolveReferences", () => {
  const TASK = `id name
    project { id name }
    parentTask { id name parentTask { id } }
    users { id firstname }
    tags { id name }
    trackingTimes { id duration user { id firstname lastname profileImg email } }
    files { id name folder { id } }`;

  beforeEach(() => {
    const parent = {
      __typename: "Task",
      id: "p",
      name: "parent",
      parentTask: {
        __typename: "Task",
        id: "c",
        name: "child",
        parentTask: { __typename: "Task", id: "p" },
      },
    };
    seedRecord(cache, parent, "id name parentTask { id name parentTask { id } }");
    seedRecord(
      cache,
      {
        __typename: "Task",
        id: "c",
        name: "child",
        project: { __typename: "Project", id: "pr", name: "Space" },
        parentTask: {
          __typename: "Task",
          id: "p",
          name: "parent",
          parentTask: { __typename: "Task", id: "c" },
        },
        users: [user("u1")],
        tags: [{ __typename: "Tag", id: "t1", name: "bug" }],
        trackingTimes: [{ __typename: "TrackingTime", id: "tt", duration: 30, user: user("u1") }],
        files: [
          {
            __typename: "File",
            id: "f1",
            name: "a.png",
            folder: { __typename: "Folder", id: "fo" },
          },
        ],
      },
      TASK,
    );
  });

  it("replaces references by the records they point to", () => {
    const found = findTaskInCache(cache, "c");
    expect(found).toMatchObject({
      project: { id: "pr", name: "Space" },
      users: [{ id: "u1", firstname: "Fu1" }],
      tags: [{ id: "t1", name: "bug" }],
      files: [{ id: "f1", folder: { __typename: "Folder", id: "fo" } }],
    });
  });

  it("stops at a record already met on the path, so cycles end", () => {
    const found = findTaskInCache(cache, "c");
    const parent = found?.parentTask as Record<string, unknown>;
    expect(parent).toMatchObject({ id: "p", name: "parent" });
    expect(parent.parentTask).toMatchObject({ id: "c", parentTask: { __ref: "Task:p" } });
  });

  it("keeps only the public fields of a time entry's user", () => {
    const entries = findTaskInCache(cache, "c")?.trackingTimes as Array<Record<string, unknown>>;
    expect(entries[0].user).toEqual({
      __typename: "User",
      id: "u1",
      firstname: "Fu1",
      lastname: "Lu1",
      profileImg: null,
    });
  });

  it("drops list references to records the cache no longer holds", () => {
    cache.evict({ id: "Tag:t1" });
    expect(findTaskInCache(cache, "c")?.tags).toEqual([]);
  });
});

describe("findDocInCacheOrNot", () => {
  const GET_WALL = parse(
    "query GetWall($id: ID!) { getWall(id: $id) { id title } }",
  ) as DocumentNode;

  it("answers from the cache without asking the service", async () => {
    seedRecord(cache, { __typename: "Wall", id: "d1", title: "Doc" }, "id title");
    const client = new ApolloClient({ cache });
    const query = vi.spyOn(client, "query");
    await expect(findDocInCacheOrNot(client, "d1", false, GET_WALL)).resolves.toMatchObject({
      title: "Doc",
    });
    expect(query).not.toHaveBeenCalled();
  });

  it.each([
    ["only the cache was asked for", true, null],
    ["the service has it", false, { id: "d2", title: "Remote" }],
  ])("gives what it finds when %s", async (_, onlyCache, expected) => {
    const client = new ApolloClient({ cache });
    vi.spyOn(client, "query").mockResolvedValue({
      data: { getWall: { id: "d2", title: "Remote" } },
      loading: false,
      networkStatus: 7,
    });
    expect(await findDocInCacheOrNot(client, "d2", onlyCache, GET_WALL)).toEqual(expected);
  });

  it("logs a failed query and gives none", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const client = new ApolloClient({ cache });
    vi.spyOn(client, "query").mockRejectedValue(new Error("offline"));
    expect(await findDocInCacheOrNot(client, "d3", false, GET_WALL)).toBeNull();
    expect(error.mock.calls[0][0]).toBe("Error querying GET_WALL:");
  });
});
