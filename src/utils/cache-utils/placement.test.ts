import { ApolloClient, InMemoryCache } from "@apollo/client";
import { parse } from "graphql";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { updateDocCache, updateFileCache, updateFolderCache } from "./contents";
import { updateTaskCache } from "./tasks";
import { entity, listIds, seedList, seedRecord } from "./testkit";

const TASK =
  "id name project { id } parentTask { id } totalTrackedTime trackingTimes { id duration } users { id firstname }";
const FILE = "id name folder { id } task { id } privat { id } project { id }";
const DOC = "id title folder { id } project { id }";
const FOLDER = "id name type upfolder { id } project { id }";

const ref = (typename: string, id: string | null) =>
  id === null ? null : { __typename: typename, id };

function task(id: string, project: string | null, extra: Record<string, unknown> = {}) {
  return {
    __typename: "Task",
    id,
    name: id,
    project: ref("Project", project),
    parentTask: null,
    totalTrackedTime: 0,
    trackingTimes: [],
    users: [],
    ...extra,
  };
}

function file(
  id: string,
  where: Partial<Record<"folder" | "task" | "privat" | "project", string>>,
) {
  return {
    __typename: "File",
    id,
    name: id,
    folder: ref("Folder", where.folder ?? null),
    task: ref("Task", where.task ?? null),
    privat: ref("Privat", where.privat ?? null),
    project: ref("Project", where.project ?? null),
  };
}

let cache: InMemoryCache;
beforeEach(() => {
  cache = new InMemoryCache();
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe("updateTaskCache", () => {
  beforeEach(() => {
    seedList(cache, "getTasks", {}, [task("a1", "A"), task("b1", "B")], TASK);
    seedList(cache, "getTasks", { project: "A" }, [task("a1", "A")], TASK);
    seedList(cache, "getTasks", { project: "B" }, [task("b1", "B")], TASK);
  });

  it.each([
    [
      "a new task of space A joins A's list and the all-spaces list, never B's",
      task("a2", "A"),
      { all: ["a2", "a1", "b1"], A: ["a2", "a1"], B: ["b1"] },
    ],
    [
      "a task moved from A to B leaves A's list and joins B's; the all-spaces list keeps its place",
      { id: "a1", project: { __typename: "Project", id: "B" } },
      { all: ["a1", "b1"], A: [], B: ["a1", "b1"] },
    ],
    [
      "a rename keeps the task in place in its own space's list only",
      { id: "b1", name: "Renamed" },
      { all: ["a1", "b1"], A: ["a1"], B: ["b1"] },
    ],
    [
      "an uncached task of unknown space joins only the all-spaces list",
      { __typename: "Task", id: "x1", name: "x" },
      { all: ["x1", "a1", "b1"], A: ["a1"], B: ["b1"] },
    ],
    [
      "a task without a space leaves a space's list",
      { id: "a1", project: null },
      { all: ["a1", "b1"], A: [], B: ["b1"] },
    ],
  ])("%s", (_, input, expected) => {
    updateTaskCache(cache, input);
    expect({
      all: listIds(cache, "getTasks"),
      A: listIds(cache, "getTasks", { project: "A" }),
      B: listIds(cache, "getTasks", { project: "B" }),
    }).toEqual(expected);
  });

  it("writes only fields the cached task has", () => {
    updateTaskCache(cache, { id: "a1", name: "New", color: "#fff" });
    expect(entity(cache, "Task", "a1")).toMatchObject({ name: "New" });
    expect(entity(cache, "Task", "a1")).not.toHaveProperty("color");
  });

  it("merges assignees into their user records", () => {
    seedRecord(
      cache,
      { __typename: "User", id: "u1", firstname: "Ann", lastname: "Lee" },
      "id firstname lastname",
    );
    updateTaskCache(cache, { id: "a1", users: [{ id: "u1", firstname: "Anna" }] });
    expect(entity(cache, "User", "u1")).toMatchObject({ firstname: "Anna", lastname: "Lee" });
    expect(entity(cache, "Task", "a1")?.users).toEqual([{ __ref: "User:u1" }]);
  });

  it.each([
    [
      "sums the entries' durations",
      {
        trackingTimes: [
          { id: "t1", duration: 60 },
          { id: "t2", duration: 30 },
        ],
      },
      90,
    ],
    [
      "lets an explicit total given after the entries win",
      { trackingTimes: [{ id: "t1", duration: 60 }], totalTrackedTime: 5 },
      5,
    ],
    [
      "ignores an explicit total given before the entries",
      { totalTrackedTime: 5, trackingTimes: [{ id: "t1", duration: 60 }] },
      60,
    ],
    ["counts no entries as zero", { trackingTimes: [] }, 0],
  ])("%s", (_, fields, total) => {
    updateTaskCache(cache, { id: "a1", ...fields });
    expect(entity(cache, "Task", "a1")?.totalTrackedTime).toBe(total);
  });

  it("points a cached single fetch of the task at its entity, and only that one", () => {
    const single = (id: string) => parse(`query G { getTask(id: "${id}") { id } }`);
    cache.writeQuery({ query: single("a1"), data: { getTask: null } });
    cache.writeQuery({ query: single("b1"), data: { getTask: null } });
    updateTaskCache(cache, { id: "a1", name: "x" });
    const root = cache.extract().ROOT_QUERY;
    expect([root?.['getTask({"id":"a1"})'], root?.['getTask({"id":"b1"})']]).toEqual([
      { __ref: "Task:a1" },
      null,
    ]);
  });

  it("changes nothing and warns without an id", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const before = cache.extract();
    updateTaskCache(cache, { name: "no id" });
    expect(cache.extract()).toEqual(before);
    expect(warn).toHaveBeenCalledWith(
      "updateTaskCache called without task.id - this should not happen",
    );
  });

  it("accepts the client in place of the cache", () => {
    const client = new ApolloClient({ cache });
    updateTaskCache(client, task("a3", "A"));
    expect(listIds(cache, "getTasks", { project: "A" })).toEqual(["a3", "a1"]);
  });
});

describe("updateFileCache", () => {
  const lists = {
    folder: { folder: "f1" },
    taskAsFolder: { folder: "t1" },
    task: { task: "t1" },
    privat: { privat: "c1" },
    space: { project: "p1" },
    unscoped: { category: "media", offset: 0, limit: 20 },
  } as const;
  beforeEach(() => {
    seedList(cache, "getFiles", lists.folder, [file("x", { folder: "f1", project: "p1" })], FILE);
    seedList(cache, "getFiles", lists.taskAsFolder, [], FILE);
    seedList(cache, "getFiles", lists.task, [], FILE);
    seedList(cache, "getFiles", lists.privat, [], FILE);
    seedList(cache, "getFiles", lists.space, [], FILE);
    seedList(cache, "getFiles", lists.unscoped, [file("x", { folder: "f1", project: "p1" })], FILE);
  });

  const snapshot = () =>
    Object.fromEntries(
      Object.entries(lists).map(([name, args]) => [name, listIds(cache, "getFiles", args)]),
    );

  it.each([
    [
      "a file moved from a folder to the top level leaves the folder and joins the space; the unscoped list keeps it",
      { id: "x", folder: null },
      { folder: [], taskAsFolder: [], task: [], privat: [], space: ["x"], unscoped: ["x"] },
    ],
    [
      "a renamed file stays in its folder and does not reach the space's list",
      { id: "x", name: "renamed" },
      { folder: ["x"], taskAsFolder: [], task: [], privat: [], space: [], unscoped: ["x"] },
    ],
    [
      "a file attached to a task shows in the list stored for that task's id as folder",
      file("y", { task: "t1", project: "p1" }),
      {
        folder: ["x"],
        taskAsFolder: ["y"],
        task: ["y"],
        privat: [],
        space: [],
        unscoped: ["y", "x"],
      },
    ],
    [
      "a private chat's file joins only its chat's list and the unscoped one",
      file("z", { privat: "c1", project: "p1" }),
      { folder: ["x"], taskAsFolder: [], task: [], privat: ["z"], space: [], unscoped: ["z", "x"] },
    ],
  ])("%s", (_, input, expected) => {
    updateFileCache(cache, input);
    expect(snapshot()).toEqual(expected);
  });
});

describe("updateDocCache", () => {
  beforeEach(() => {
    const doc = {
      __typename: "Wall",
      id: "d1",
      title: "d",
      folder: { __typename: "Folder", id: "f1" },
      project: { __typename: "Project", id: "p1" },
    };
    seedList(cache, "getWalls", { folder: "f1" }, [doc], DOC);
    seedList(cache, "getWalls", { project: "p1" }, [], DOC);
    seedList(cache, "getWalls", {}, [doc], DOC);
  });

  it.each([
    [
      "an edit without folder keeps the doc in its folder",
      { id: "d1", title: "new" },
      [["d1"], [], ["d1"]],
    ],
    [
      "a doc moved to the top level joins the space's list",
      { id: "d1", folder: null },
      [[], ["d1"], ["d1"]],
    ],
    [
      "a new top-level doc is put first where it belongs",
      { __typename: "Wall", id: "d2", title: "", folder: null, project: { id: "p1" } },
      [["d1"], ["d2"], ["d2", "d1"]],
    ],
  ])("%s", (_, input, expected) => {
    updateDocCache(cache, input);
    expect([
      listIds(cache, "getWalls", { folder: "f1" }),
      listIds(cache, "getWalls", { project: "p1" }),
      listIds(cache, "getWalls"),
    ]).toEqual(expected);
  });
});

describe("updateFolderCache", () => {
  const folder = (id: string, type: string, upfolder: string | null) => ({
    __typename: "Folder",
    id,
    name: id,
    type,
    upfolder: ref("Folder", upfolder),
    project: { __typename: "Project", id: "p1" },
  });
  beforeEach(() => {
    seedList(
      cache,
      "getFolders",
      { project: "p1", type: "files" },
      [folder("r1", "files", null)],
      FOLDER,
    );
    seedList(cache, "getFolders", { folder: "r1" }, [], FOLDER);
    seedList(
      cache,
      "getFolders",
      { folder: null, project: "p1" },
      [folder("r1", "files", null)],
      FOLDER,
    );
  });

  it.each([
    [
      "a new root files folder is appended to the root lists",
      folder("r2", "files", null),
      [["r1", "r2"], [], ["r1", "r2"]],
    ],
    [
      "a subfolder joins only its parent's list",
      folder("s1", "files", "r1"),
      [["r1"], ["s1"], ["r1"]],
    ],
    [
      "a docs folder never joins the files list",
      folder("d1", "docs", null),
      [["r1"], [], ["r1", "d1"]],
    ],
    [
      "a root folder moved under another leaves the root lists",
      { id: "r1", upfolder: { id: "r0" } },
      [[], [], []],
    ],
  ])("%s", (_, input, expected) => {
    updateFolderCache(cache, input);
    expect([
      listIds(cache, "getFolders", { project: "p1", type: "files" }),
      listIds(cache, "getFolders", { folder: "r1" }),
      listIds(cache, "getFolders", { folder: null, project: "p1" }),
    ]).toEqual(expected);
  });
});
