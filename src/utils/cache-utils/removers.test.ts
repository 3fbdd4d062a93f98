import { InMemoryCache, type ApolloCache } from "@apollo/client";
import { parse } from "graphql";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import * as helpers from "./index";
import { entity, listIds, seedList } from "./testkit";

const TASK = "id name project { id } parentTask { id }";

const task = (id: string, parent: string | null = null, project = "A") => ({
  __typename: "Task",
  id,
  name: id,
  project: { __typename: "Project", id: project },
  parentTask: parent === null ? null : { __typename: "Task", id: parent },
});

let cache: InMemoryCache;
beforeEach(() => {
  cache = new InMemoryCache();
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe("removing tasks", () => {
  beforeEach(() => {
    const tasks = [task("p"), task("c1", "p"), task("c2", "p"), task("g1", "c1"), task("o")];
    seedList(cache, "getTasks", {}, tasks, TASK);
    seedList(cache, "getTasks", { project: "A" }, tasks, TASK);
  });

  it("takes a task and its direct subtasks out of every list; deeper subtasks stay", () => {
    helpers.removeTaskWithSubtasksFromCache(cache, "p");
    expect([listIds(cache, "getTasks"), listIds(cache, "getTasks", { project: "A" })]).toEqual([
      ["g1", "o"],
      ["g1", "o"],
    ]);
  });

  it("evicts the task only, and garbage collection drops subtasks nothing refers to", () => {
    helpers.removeTaskWithSubtasksFromCache(cache, "p");
    expect([entity(cache, "Task", "p"), entity(cache, "Task", "c2")]).toEqual([null, null]);
    // g1 still refers to c1, so c1 stays.
    expect(entity(cache, "Task", "c1")).not.toBeNull();
  });

  it("keeps a subtask that something else still refers to", () => {
    cache.writeQuery({
      query: parse(`query G { getTask(id: "c2") { ${TASK} } }`),
      data: { getTask: task("c2", "p") },
    });
    helpers.removeTaskWithSubtasksFromCache(cache, "p");
    expect([listIds(cache, "getTasks"), entity(cache, "Task", "c2")?.name]).toEqual([
      ["g1", "o"],
      "c2",
    ]);
  });

  it("takes a whole tree out of every list and evicts every task of it", () => {
    expect(helpers.removeTaskTreeFromCache(cache, "p")).toEqual(["p", "c1", "c2", "g1"]);
    expect([listIds(cache, "getTasks"), listIds(cache, "getTasks", { project: "A" })]).toEqual([
      ["o"],
      ["o"],
    ]);
    expect(["p", "c1", "c2", "g1"].map((id) => entity(cache, "Task", id))).toEqual([
      null,
      null,
      null,
      null,
    ]);
  });

  it.each([
    ["direct subtasks", false, ["c1", "c2"]],
    ["every task below, nearest first", true, ["c1", "c2", "g1"]],
  ])("finds a task's %s among the loaded tasks", (_case, deep, expected) => {
    expect(helpers.findSubtaskIdsInCache(cache, "p", deep)).toEqual(expected);
  });

  it("removes a single task from every list and the cache", () => {
    helpers.removeTaskFromCache(cache, "o");
    expect([listIds(cache, "getTasks"), entity(cache, "Task", "o")]).toEqual([
      ["p", "c1", "c2", "g1"],
      null,
    ]);
  });
});

describe("removeItemFromCache and its named forms", () => {
  it.each([
    ["removeFileFromCache", "getFiles", "File"],
    ["removeMessageFromCache", "getMessages", "Message"],
    ["removeDocFromCache", "getWalls", "Wall"],
    ["removeEventFromCache", "getEvents", "Event"],
    ["removeAiConversationFromCache", "getAiConversations", "ConversationAi"],
    ["removeFolderFromCache", "getFolders", "Folder"],
    ["removeProjectFromCache", "getProjects", "Project"],
    ["removeTagFromCache", "getTags", "Tag"],
    ["removeStateFromCache", "getStatesProject", "StateProject"],
  ] as const)("%s cleans every %s list and evicts the %s", (name, field, typename) => {
    const items = ["x", "y"].map((id) => ({ __typename: typename, id }));
    seedList(cache, field, { project: "A" }, items, "id");
    seedList(cache, field, { project: "B" }, [items[0]], "id");
    helpers[name](cache, "x");
    expect([
      listIds(cache, field, { project: "A" }),
      listIds(cache, field, { project: "B" }),
      entity(cache, typename, "x"),
    ]).toEqual([["y"], [], null]);
  });

  it("takes a record out of the lists without evicting it when no type is given", () => {
    seedList(cache, "getFiles", {}, [{ __typename: "File", id: "x" }], "id");
    seedList(cache, "getFiles", { folder: "f" }, [{ __typename: "File", id: "x" }], "id");
    helpers.removeItemFromCache(cache, "x", "getFiles");
    expect(listIds(cache, "getFiles")).toEqual([]);
  });
});

describe("removeReactionCache", () => {
  it("takes the reaction off every listed message and evicts it", () => {
    const message = (id: string, reactions: string[]) => ({
      __typename: "Message",
      id,
      reactions: reactions.map((r) => ({ __typename: "Reaction", id: r, emoji: "x" })),
    });
    seedList(
      cache,
      "getMessages",
      { privat: "c" },
      [message("m1", ["r1", "r2"]), message("m2", ["r1"])],
      "id reactions { id emoji }",
    );
    helpers.removeReactionCache(cache, "r1");
    expect([
      entity(cache, "Message", "m1")?.reactions,
      entity(cache, "Message", "m2")?.reactions,
      entity(cache, "Reaction", "r1"),
    ]).toEqual([[{ __ref: "Reaction:r2" }], [], null]);
  });

  it("warns and changes nothing without an id", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    helpers.removeReactionCache(cache, "");
    expect(warn).toHaveBeenCalledWith("removeReactionCache: Invalid reaction ID");
  });
});

describe("agenda and calls", () => {
  const AGENDA = "title location calendar start end startDate endDate description project { id }";

  it.each([
    [
      "a task with a due date is appended",
      { id: "t9", name: "New", deadline: "2026-05-01T10:00:00.000Z" },
      ["t1", "x", "t9"],
    ],
    [
      "a task's item is replaced in place",
      { id: "t1", name: "Renamed", deadline: "2026-05-02T00:00:00.000Z" },
      ["t1", "x"],
    ],
    [
      "a task whose due date was removed leaves the agenda",
      { id: "t1", name: "T", deadline: null },
      ["x"],
    ],
  ])("%s", (_, input, expected) => {
    const item = (location: string) => ({
      __typename: "EventCalendar",
      title: location,
      location,
      calendar: location === "x" ? "google" : "tasks",
      start: "2026-04-01",
      end: "2026-04-01",
      startDate: null,
      endDate: null,
      description: null,
      project: null,
    });
    seedList(cache, "getEventsTasks", {}, [item("t1"), item("x")], AGENDA);
    helpers.updateEventCache(cache, { ...input, project: { id: "p1" } });
    expect(listIds(cache, "getEventsTasks")).toEqual(expected);
    if (input.id === "t1" && input.deadline) {
      const list = cache.extract().ROOT_QUERY?.getEventsTasks as Array<Record<string, unknown>>;
      expect(list[0]).toMatchObject({
        title: "Renamed",
        calendar: "tasks",
        start: "2026-05-02T00:00:00.000Z",
        endDate: "2026-05-02T00:00:00.000Z",
        description: null,
        project: { __ref: "Project:p1" },
      });
    }
  });

  it("removes a task's agenda item", () => {
    seedList(
      cache,
      "getEventsTasks",
      {},
      [{ __typename: "EventCalendar", title: "t", location: "t1" }],
      "title location",
    );
    helpers.removeTaskEventFromCache(cache, "t1");
    expect(listIds(cache, "getEventsTasks")).toEqual([]);
  });

  it("puts a new event first and does not list it twice", () => {
    seedList(cache, "getEvents", {}, [{ __typename: "Event", id: "e1", title: "a" }], "id title");
    helpers.updateEventCache(cache, { __typename: "Event", id: "e2", title: "b" });
    helpers.updateEventCache(cache, { id: "e1", title: "renamed" });
    expect([listIds(cache, "getEvents"), entity(cache, "Event", "e1")?.title]).toEqual([
      ["e2", "e1"],
      "renamed",
    ]);
  });

  it("removes a call everywhere when its last user leaves", () => {
    const call = { __typename: "Videocall", id: "v1", users: [{ __typename: "User", id: "u1" }] };
    seedList(cache, "getVideocalls", {}, [call], "id users { id }");
    seedList(cache, "getVideocalls", { project: "p" }, [call], "id users { id }");
    helpers.updateVideocallCache(cache, { id: "v1", users: [] });
    expect([
      listIds(cache, "getVideocalls"),
      listIds(cache, "getVideocalls", { project: "p" }),
      entity(cache, "Videocall", "v1"),
    ]).toEqual([[], [], null]);
  });

  it("puts a call with users first, or replaces it in place", () => {
    seedList(
      cache,
      "getVideocalls",
      {},
      [{ __typename: "Videocall", id: "v1", users: [] }],
      "id users { id }",
    );
    helpers.updateVideocallCache(cache, { id: "v2", users: [{ id: "u1" }] });
    helpers.updateVideocallCache(cache, { id: "v1", users: [{ id: "u2" }] });
    expect([listIds(cache, "getVideocalls"), entity(cache, "Videocall", "v1")?.users]).toEqual([
      ["v2", "v1"],
      [{ __ref: "User:u2" }],
    ]);
  });
});

describe("flat upserts", () => {
  it.each([
    ["updateSpaceCache", "getProjects", "Project"],
    ["updatePrivatCache", "getPrivats", "Privat"],
    ["updateUserCache", "getUsers", "User"],
    ["updateGithubInstallationCache", "getGithubInstallations", "GithubInstallation"],
  ] as const)("%s replaces in place or puts first in every %s list", (name, field, typename) => {
    seedList(cache, field, {}, [{ __typename: typename, id: "a", name: "a" }], "id name");
    seedList(cache, field, { project: "p" }, [], "id name");
    helpers[name](cache, { id: "a", name: "renamed" });
    helpers[name](cache, { __typename: typename, id: "b", name: "b" });
    expect([
      listIds(cache, field),
      listIds(cache, field, { project: "p" }),
      entity(cache, typename, "a")?.name,
    ]).toEqual([["b", "a"], ["b", "a"], "renamed"]);
  });

  it("warns about a private chat without id", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    helpers.updatePrivatCache(cache, { name: "x" });
    expect(warn.mock.calls[0][0]).toBe("[updatePrivatCache] Missing required id field:");
  });

  it("never adds a tag to a list, only rewrites it", () => {
    seedList(
      cache,
      "getTags",
      { project: "p" },
      [{ __typename: "Tag", id: "t1", name: "a" }],
      "id name",
    );
    helpers.updateTagCache(cache, { id: "t1", name: "b" });
    helpers.updateTagCache(cache, { __typename: "Tag", id: "t2", name: "c" });
    expect([listIds(cache, "getTags", { project: "p" }), entity(cache, "Tag", "t1")?.name]).toEqual(
      [["t1"], "b"],
    );
  });
});

describe("helpers never throw", () => {
  const broken = {
    modify: () => {
      throw new Error("store is gone");
    },
    extract: () => {
      throw new Error("store is gone");
    },
    evict: () => false,
    gc: () => [],
  } as unknown as ApolloCache<unknown>;

  it.each([
    [
      "updateTaskCache",
      () => helpers.updateTaskCache(broken, { id: "x" }),
      "Error updating task cache:",
    ],
    [
      "updateFileCache",
      () => helpers.updateFileCache(broken, { id: "x" }),
      "Error updating file cache:",
    ],
    [
      "updateMessageCache",
      () => helpers.updateMessageCache(broken, { id: "x", privat: "c" }),
      "Error updating message cache:",
    ],
    [
      "removeTaskFromCache",
      () => helpers.removeTaskFromCache(broken, "x"),
      "Error removing Task from cache:",
    ],
    ["findTaskInCache", () => helpers.findTaskInCache(broken, "x"), "Error finding item in cache:"],
  ])("%s logs its error", (_, run, label) => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(run).not.toThrow();
    expect(error.mock.calls[0][0]).toBe(label);
  });
});
