import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError } from "./helpers/client.js";
import { count, sql } from "./helpers/db.js";
import {
  DEL_FILE,
  DEL_FOLDER,
  DEL_WORKSPACE,
  EDI_FILE,
  EDI_FOLDER,
  GET_FOLDER,
  GET_WALL,
  SET_FILE,
  SET_FOLDER,
  SET_WORKSPACE,
  UPDATE_WALL,
  uploadTo,
} from "./helpers/place-documents.js";
import { seededPlaces, type SeededPlaces } from "./helpers/seeded-places.js";
import { signInAll, startTestService, type TestService } from "./helpers/service.js";

// Folders, files and docs: what each write stores and answers. Refusals of
// other teams' records and of spaces the caller is not in: places-access.test.ts.

let service: TestService;
let ids: SeededPlaces;
let as: Record<"demo" | "alex" | "sam" | "robin", TestClient>;

beforeAll(async () => {
  service = await startTestService({ file: true });
  ids = await seededPlaces(service.inspect());
  as = await signInAll(service.api, ["demo", "alex", "sam", "robin"]);
});
afterAll(() => service.close());

const data = <T>(
  answer: { data?: Record<string, unknown> | null; errors?: unknown },
  field: string,
) => {
  expect(answer.errors).toBeUndefined();
  return answer.data?.[field] as T;
};

const upload = (overrides: Record<string, unknown> = {}) =>
  uploadTo(ids.demoTeam, ids.web, overrides);

describe("folders", () => {
  it("creates a root folder and a subfolder one level below it, and reads it back", async () => {
    const root = data<Record<string, unknown>>(
      await as.demo.gql(SET_FOLDER, { name: " Research ", project: ids.web, type: "files" }),
      "setFolder",
    );
    expect(root).toMatchObject({
      name: "Research",
      type: "files",
      upfolder: null,
      project: { id: ids.web },
      level: 0,
    });
    const sub = data<Record<string, unknown>>(
      await as.demo.gql(SET_FOLDER, {
        name: "Interviews",
        project: ids.web,
        folder: root.id,
        type: "files",
        level: 7,
      }),
      "setFolder",
    );
    expect(sub).toMatchObject({ upfolder: { id: root.id }, level: 1 });
    const read = await as.alex.gql(GET_FOLDER, { folder: sub.id });
    expect(data(read, "getFolder")).toMatchObject({ id: sub.id, name: "Interviews" });
  });

  it("renames a folder, and deletes it with its subfolders and the files and docs in them", async () => {
    const make = async (variables: Record<string, unknown>) =>
      data<{ id: string }>(await as.demo.gql(SET_FOLDER, variables), "setFolder").id;
    const docsRoot = await make({ name: "Old", project: ids.web, type: "docs" });
    const renamed = await as.alex.gql(EDI_FOLDER, { folder: docsRoot, name: " Archive " });
    expect(data(renamed, "ediFolder")).toMatchObject({ id: docsRoot, name: "Archive" });
    const docsSub = await make({ name: "2026", project: ids.web, type: "docs", folder: docsRoot });
    const doc = data<{ id: string }>(
      await as.demo.gql(SET_WORKSPACE, { folder: docsSub, title: "Inside" }),
      "setWorkspace",
    );
    const filesRoot = await make({ name: "Drop", project: ids.web, type: "files" });
    const file = data<{ id: string }>(
      await as.demo.gql(SET_FILE, upload({ folder: filesRoot })),
      "setFile",
    );

    for (const folder of [docsRoot, filesRoot]) {
      expect(data(await as.demo.gql(DEL_FOLDER, { folder }), "delFolder")).toEqual({ id: folder });
    }
    const db = service.inspect();
    const left = (table: "folders" | "docs" | "files", id: string) =>
      count(db, sql`SELECT COUNT(*) FROM ${sql.table(table)} WHERE id = ${id}`);
    expect([
      await left("folders", docsSub),
      await left("docs", doc.id),
      await left("files", file.id),
    ]).toEqual([0, 0, 0]);
    expect(firstError(await as.demo.gql(EDI_FOLDER, { folder: docsRoot, name: "x" }))).toBe(
      "Folder not found",
    );
  });

  it.each([
    ["an empty name", { name: "  " }, "Folder name cannot be empty"],
    ["a type that is not a view", { type: "secrets" }, "Invalid folder type"],
    [
      "a docs subfolder in a files folder",
      { folder: "designs", type: "docs" },
      "The parent folder holds other kinds of items",
    ],
    [
      "a parent in another space",
      { folder: "campaigns", type: "docs" },
      "The parent folder is in another space",
    ],
    ["a task of another space", { task: "marketingTask" }, "Task not found"],
  ])("refuses %s", async (_what, args, text) => {
    const resolved = Object.fromEntries(
      Object.entries(args).map(([key, value]) =>
        ["folder", "task"].includes(key) ? [key, ids[value as keyof SeededPlaces]] : [key, value],
      ),
    );
    const answer = await as.demo.gql(SET_FOLDER, { name: "New", project: ids.web, ...resolved });
    expect(firstError(answer)).toBe(text);
  });
});

describe("files", () => {
  it("records an upload in a folder with the metadata it was sent, shared off, authored by the caller", async () => {
    const variables = upload({
      folder: ids.designs,
      duration: 12,
      category: "media",
      type: "video/mp4",
    });
    const file = data<Record<string, unknown>>(await as.alex.gql(SET_FILE, variables), "setFile");
    expect(file).toMatchObject({
      name: "plan.pdf",
      type: "video/mp4",
      size: 2048,
      duration: 12,
      category: "media",
      shared: false,
      location: variables.location,
      code: variables.code,
      folder: { id: ids.designs },
      project: { id: ids.web },
      privat: null,
      task: null,
      author: { id: ids.alexUser, firstname: "Alex", lastname: "Rivera" },
    });
    expect(file.id).toMatch(/^[0-9a-f]{24}$/);
  });

  it("puts a task's file in the task's space and a file without a place in the personal space", async () => {
    const taskFile = data<Record<string, unknown>>(
      await as.demo.gql(SET_FILE, upload({ project: undefined, task: ids.webTask })),
      "setFile",
    );
    expect(taskFile).toMatchObject({ task: { id: ids.webTask }, project: { id: ids.web } });
    const loose = data<Record<string, unknown>>(
      await as.demo.gql(SET_FILE, upload({ project: undefined, category: undefined })),
      "setFile",
    );
    expect(loose).toMatchObject({ project: { id: ids.demoPersonal }, category: "document" });
  });

  it("raises the team's storage by the file's size and lowers it again on delete", async () => {
    const storage = async () =>
      ((await as.demo.gql("query { getTeam { storage } }")).data?.getTeam as { storage: number })
        .storage;
    const before = await storage();
    const file = data<{ id: string }>(
      await as.demo.gql(SET_FILE, upload({ size: 5000 })),
      "setFile",
    );
    expect(await storage()).toBe(before + 5000);
    expect(data(await as.demo.gql(DEL_FILE, { file: file.id }), "delFile")).toEqual({
      id: file.id,
    });
    expect(await storage()).toBe(before);
  });

  it.each([
    ["a file of 1 GiB", { size: 1_073_741_824 }, "Your account only allows files up to 1GB"],
    ["a negative size", { size: -1 }, "Invalid file size"],
    ["a fractional size", { size: 1.5 }, "Invalid file size"],
    ["an empty name", { name: " " }, "File name cannot be empty"],
    ["an unknown category", { category: "archive" }, "Invalid file category"],
    ["a folder of docs", { folder: "specs" }, "This folder holds other kinds of items"],
    [
      "a folder that is in another space than the one named",
      { folder: "designs", project: "marketing" },
      "The folder is in another space",
    ],
    ["a chat and a space at once", { privat: "demoAlexChat" }, "A file belongs to one place only"],
  ])("refuses %s", async (_what, overrides, text) => {
    const resolved = Object.fromEntries(
      Object.entries(overrides).map(([key, value]) =>
        typeof value === "string" && value in ids
          ? [key, ids[value as keyof SeededPlaces]]
          : [key, value],
      ),
    );
    expect(firstError(await as.demo.gql(SET_FILE, upload(resolved)))).toBe(text);
  });

  it("accepts one byte under 1 GiB", async () => {
    const file = data<{ size: number }>(
      await as.demo.gql(SET_FILE, upload({ size: 1_073_741_823 })),
      "setFile",
    );
    expect(file.size).toBe(1_073_741_823);
  });

  it.each([
    ["another team's prefix", () => `${ids.northwindTeam}/${ids.ops}/files/x`, true],
    [
      "a climb out of the team's prefix",
      (team: string) => `${team}/../${ids.northwindTeam}/x`,
      true,
    ],
    ["a bare team id", (team: string) => team, true],
    ["a query in the path", (team: string) => `${team}/x?sig=1`, true],
    ["a chat upload path", (team: string) => `${team}/privates/c1/${crypto.randomUUID()}`, false],
    ["a recording still uploading", () => "uploading", false],
  ])("checks the storage path: %s", async (_what, path, refused) => {
    const answer = await as.demo.gql(SET_FILE, upload({ location: path(ids.demoTeam) }));
    if (refused) expect(firstError(answer)).toBe("Invalid storage path");
    else expect(answer.errors).toBeUndefined();
  });

  it("renames and shares without moving; moves to a folder, to the root and to another space", async () => {
    const file = data<{ id: string }>(
      await as.demo.gql(SET_FILE, upload({ folder: ids.designs })),
      "setFile",
    );
    const renamed = data<Record<string, unknown>>(
      await as.demo.gql(EDI_FILE, { file: file.id, name: "final.pdf", shared: true }),
      "ediFile",
    );
    expect(renamed).toMatchObject({ name: "final.pdf", shared: true, folder: { id: ids.designs } });

    const atRoot = await as.demo.gql(EDI_FILE, { file: file.id, folder: null });
    expect(data(atRoot, "ediFile")).toMatchObject({ folder: null, project: { id: ids.web } });

    const moved = await as.demo.gql(EDI_FILE, {
      file: file.id,
      project: ids.marketing,
      folder: null,
    });
    expect(data(moved, "ediFile")).toMatchObject({ folder: null, project: { id: ids.marketing } });
    // Sam is in the first space but not in the second: the file left his sight.
    expect(firstError(await as.sam.gql(EDI_FILE, { file: file.id, name: "x" }))).toBe(
      "File not found",
    );
  });

  it("takes a task's file out of the task when it is moved into a folder", async () => {
    const file = data<{ id: string }>(
      await as.demo.gql(SET_FILE, upload({ task: ids.webTask })),
      "setFile",
    );
    const moved = await as.demo.gql(EDI_FILE, { file: file.id, folder: ids.designs });
    expect(data(moved, "ediFile")).toMatchObject({ task: null, folder: { id: ids.designs } });
  });

  it("keeps a private chat's file to the chat's members", async () => {
    const file = data<{ id: string; privat: unknown; project: unknown }>(
      await as.demo.gql(SET_FILE, upload({ project: undefined, privat: ids.demoAlexChat })),
      "setFile",
    );
    expect(file).toMatchObject({ privat: { id: ids.demoAlexChat }, project: null });
    expect((await as.alex.gql(EDI_FILE, { file: file.id, name: "ok.pdf" })).errors).toBeUndefined();
    expect(firstError(await as.sam.gql(EDI_FILE, { file: file.id, name: "mine.pdf" }))).toBe(
      "File not found",
    );
  });
});

describe("docs", () => {
  it("creates a doc with the client's id, the default body and the folder's space, and reads it back", async () => {
    const id = "cm4x7k2p10000places0doc01";
    const doc = data<Record<string, unknown>>(
      await as.alex.gql(SET_WORKSPACE, { id, folder: ids.specs }),
      "setWorkspace",
    );
    expect(doc).toMatchObject({
      id,
      title: "",
      emoji: null,
      shared: false,
      hasYjsState: false,
      folder: { id: ids.specs },
      project: { id: ids.web },
    });
    expect(JSON.parse(doc.description as string)).toEqual([
      expect.objectContaining({ id: "temp", type: "paragraph", content: [] }),
    ]);
    expect(data(await as.sam.gql(GET_WALL, { id }), "getWall")).toMatchObject({ id });
    expect(firstError(await as.demo.gql(SET_WORKSPACE, { id, project: ids.web }))).toBe(
      "A record with this id already exists",
    );
  });

  it("keeps an embed's address as its description", async () => {
    const url = "https://docs.google.com/document/d/abc/edit";
    const doc = await as.demo.gql(SET_WORKSPACE, {
      title: "Untitled doc",
      description: url,
      project: ids.web,
    });
    expect(data(doc, "setWorkspace")).toMatchObject({ description: url, title: "Untitled doc" });
  });

  it("updates title, emoji, cover and sharing, and moves between folders and spaces", async () => {
    const doc = data<{ id: string; updatedAt: string }>(
      await as.demo.gql(SET_WORKSPACE, { project: ids.web, folder: ids.specs }),
      "setWorkspace",
    );
    const updated = data<Record<string, unknown>>(
      await as.demo.gql(UPDATE_WALL, {
        wall: doc.id,
        title: "<b>Plan</b>",
        emoji: "🎯",
        cover: "https://images.example/plan.png",
        shared: true,
      }),
      "updateWall",
    );
    expect(updated).toMatchObject({
      title: "<b>Plan</b>",
      emoji: "🎯",
      shared: true,
      folder: { id: ids.specs },
    });
    const moved = await as.demo.gql(UPDATE_WALL, {
      wall: doc.id,
      project: ids.marketing,
      folder: null,
    });
    expect(data(moved, "updateWall")).toMatchObject({
      project: { id: ids.marketing },
      folder: null,
    });
    const intoFolder = await as.demo.gql(UPDATE_WALL, { wall: doc.id, folder: ids.campaigns });
    expect(data(intoFolder, "updateWall")).toMatchObject({ folder: { id: ids.campaigns } });
    expect(data(await as.demo.gql(DEL_WORKSPACE, { wall: doc.id }), "delWorkspace")).toEqual({
      id: doc.id,
    });
    expect(firstError(await as.demo.gql(GET_WALL, { id: doc.id }))).toBe("Doc not found");
  });
});
