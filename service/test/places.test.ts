import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError, signedIn } from "./helpers/client.js";
import {
  DEL_FILE,
  DEL_WORKSPACE,
  EDI_FILE,
  GET_FOLDER,
  GET_WALL,
  SET_FILE,
  SET_FOLDER,
  SET_WORKSPACE,
  UPDATE_WALL,
  pathIn,
} from "./helpers/place-documents.js";
import { seededPlaces, type SeededPlaces } from "./helpers/seeded-places.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

// Folders, files and docs: what each write stores and answers, and the
// refusals of records in another team or in a space the caller is not in
// (answered exactly like records that do not exist).

let service: TestService;
let ids: SeededPlaces;
const as: Record<"demo" | "alex" | "sam" | "robin", TestClient> = {} as never;

beforeAll(async () => {
  service = await startTestService({ file: true });
  ids = seededPlaces(service.inspect());
  for (const key of ["demo", "alex", "sam", "robin"] as const) {
    as[key] = await signedIn(service.api, EMAILS[key], DEMO_PASSWORD);
  }
});
afterAll(() => service.close());

const data = <T>(
  answer: { data?: Record<string, unknown> | null; errors?: unknown },
  field: string,
) => {
  expect(answer.errors).toBeUndefined();
  return answer.data?.[field] as T;
};

const upload = (overrides: Record<string, unknown> = {}) => ({
  name: "plan.pdf",
  code: crypto.randomUUID(),
  type: "application/pdf",
  size: 2048,
  category: "document",
  location: pathIn(ids.demoTeam, ids.web),
  project: ids.web,
  ...overrides,
});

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

describe("refusals", () => {
  // Each row: the caller, the operation, variables from the seeded ids, the error.
  const rows: [
    string,
    "demo" | "sam" | "robin",
    string,
    (i: SeededPlaces) => Record<string, unknown>,
    string,
  ][] = [
    [
      "robin reads a folder of the demo team",
      "robin",
      GET_FOLDER,
      (i) => ({ folder: i.designs }),
      "Folder not found",
    ],
    [
      "sam reads a folder of a space he is not in",
      "sam",
      GET_FOLDER,
      (i) => ({ folder: i.campaigns }),
      "Folder not found",
    ],
    [
      "robin creates a folder in the demo team",
      "robin",
      SET_FOLDER,
      (i) => ({ name: "x", project: i.web }),
      "Project not found",
    ],
    [
      "sam creates a folder in a space he is not in",
      "sam",
      SET_FOLDER,
      (i) => ({ name: "x", project: i.marketing }),
      "Project not found",
    ],
    [
      "sam creates a folder under a folder he cannot see",
      "sam",
      SET_FOLDER,
      (i) => ({ name: "x", project: i.web, folder: i.campaigns }),
      "Folder not found",
    ],
    [
      "sam, working in the demo team, writes into his other team's space",
      "sam",
      SET_FILE,
      (i) => upload({ project: i.ops, location: pathIn(i.demoTeam, i.ops) }),
      "Project not found",
    ],
    [
      "robin records a file in a demo folder",
      "robin",
      SET_FILE,
      (i) =>
        upload({ project: undefined, folder: i.designs, location: pathIn(i.northwindTeam, "x") }),
      "Folder not found",
    ],
    [
      "sam records a file in a task of a space he is not in",
      "sam",
      SET_FILE,
      (i) => upload({ project: undefined, task: i.marketingTask }),
      "Task not found",
    ],
    [
      "sam records a file in a chat he is not in",
      "sam",
      SET_FILE,
      (i) => upload({ project: undefined, privat: i.demoAlexChat }),
      "Privat not found",
    ],
    [
      "robin renames a demo file",
      "robin",
      EDI_FILE,
      (i) => ({ file: i.brandFile, name: "x" }),
      "File not found",
    ],
    [
      "demo renames a northwind file",
      "demo",
      EDI_FILE,
      (i) => ({ file: i.floorFile, name: "x" }),
      "File not found",
    ],
    [
      "sam renames a file of a chat he is not in",
      "sam",
      EDI_FILE,
      (i) => ({ file: i.notesFile, name: "x" }),
      "File not found",
    ],
    [
      "sam moves a file into a space he is not in",
      "sam",
      EDI_FILE,
      (i) => ({ file: i.brandFile, project: i.marketing }),
      "Project not found",
    ],
    [
      "sam moves a file into a folder he cannot see",
      "sam",
      EDI_FILE,
      (i) => ({ file: i.brandFile, folder: i.campaigns }),
      "Folder not found",
    ],
    [
      "robin deletes a demo file",
      "robin",
      DEL_FILE,
      (i) => ({ file: i.brandFile }),
      "File not found",
    ],
    ["robin reads a demo doc", "robin", GET_WALL, (i) => ({ id: i.checklistDoc }), "Doc not found"],
    [
      "sam reads a doc of a space he is not in",
      "sam",
      GET_WALL,
      (i) => ({ id: i.ideasDoc }),
      "Doc not found",
    ],
    [
      "sam creates a doc in a folder he cannot see",
      "sam",
      SET_WORKSPACE,
      (i) => ({ folder: i.campaigns }),
      "Folder not found",
    ],
    [
      "robin updates a demo doc",
      "robin",
      UPDATE_WALL,
      (i) => ({ wall: i.checklistDoc, title: "x" }),
      "Doc not found",
    ],
    [
      "sam updates a doc of a space he is not in",
      "sam",
      UPDATE_WALL,
      (i) => ({ wall: i.ideasDoc, title: "x" }),
      "Doc not found",
    ],
    [
      "demo moves a doc into another team's space",
      "demo",
      UPDATE_WALL,
      (i) => ({ wall: i.checklistDoc, project: i.ops }),
      "Project not found",
    ],
    [
      "demo deletes a northwind doc",
      "demo",
      DEL_WORKSPACE,
      (i) => ({ wall: i.handbookDoc }),
      "Doc not found",
    ],
  ];

  it.each(rows)("%s", async (_what, caller, query, variables, text) => {
    const answer = await as[caller].gql(query, variables(ids));
    expect(firstError(answer)).toBe(text);
    expect(Object.values(answer.data ?? {})).toEqual([null]);
  });

  it("leaves the refused records untouched", () => {
    const db = service.inspect();
    expect(db.prepare("SELECT name FROM files WHERE id = ?").pluck().get(ids.brandFile)).toBe(
      "brand-guidelines.pdf",
    );
    expect(db.prepare("SELECT title FROM docs WHERE id = ?").pluck().get(ids.checklistDoc)).toBe(
      "Launch checklist",
    );
  });

  it.each([
    ["setFolder", SET_FOLDER, { name: "x", project: "0123456789abcdef01234567" }],
    ["setFile", SET_FILE, { name: "x", code: "c", type: "t", size: 1, location: "x" }],
    ["ediFile", EDI_FILE, { file: "0123456789abcdef01234567" }],
    ["getWall", GET_WALL, { id: "0123456789abcdef01234567" }],
    ["setWorkspace", SET_WORKSPACE, {}],
  ])("asks for a session: %s", async (_field, query, variables) => {
    expect(firstError(await new TestClient(service.api).gql(query, variables))).toBe(
      "No access token",
    );
  });
});
