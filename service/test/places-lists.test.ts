import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { firstError, type TestClient } from "./helpers/client.js";
import { DOC_DATA, FILE_DATA, FOLDER_DATA } from "./helpers/place-documents.js";
import { seededPlaces, type SeededPlaces } from "./helpers/seeded-places.js";
import { signInAll, startTestService, type TestService } from "./helpers/service.js";

// Reading the files and docs trees: each list holds its level only, and only
// what the caller may see.

const GET_FOLDERS = `query GetFolders($type: String, $project: ID, $folder: ID) {
  getFolders(type: $type, project: $project, folder: $folder) { ${FOLDER_DATA} }
}`;
const GET_FILE = `query GetFile($file: ID) { getFile(file: $file) { ${FILE_DATA} } }`;
const GET_FILES = `query GetFiles($project: ID, $task: ID, $privat: ID, $category: String, $portfolio: ID, $folder: ID, $offset: Int, $limit: Int) {
  getFiles(project: $project, task: $task, privat: $privat, category: $category, portfolio: $portfolio, folder: $folder, offset: $offset, limit: $limit) { ${FILE_DATA} }
}`;
const GET_WALLS = `query GetWalls($project: ID, $folder: ID, $limit: Int, $offset: Int) {
  getWalls(project: $project, folder: $folder, limit: $limit, offset: $offset) { ${DOC_DATA} }
}`;

let service: TestService;
let ids: SeededPlaces;
let as: Record<"demo" | "sam" | "robin", TestClient>;

beforeAll(async () => {
  service = await startTestService({ file: true });
  ids = await seededPlaces(service.inspect());
  as = await signInAll(service.api, ["demo", "sam", "robin"]);
});
afterAll(() => service.close());

type Row = { name?: string; title?: string };
async function names(
  caller: keyof typeof as,
  query: string,
  variables: (i: SeededPlaces) => object,
) {
  const answer = await as[caller].gql(query, variables(ids) as Record<string, unknown>);
  expect(answer.errors).toBeUndefined();
  const [list] = Object.values(answer.data ?? {}) as Row[][];
  return list.map((row) => row.name ?? row.title).sort();
}

describe("lists of one level", () => {
  it.each<[string, keyof typeof as, string, (i: SeededPlaces) => object, string[]]>([
    [
      "a space's root files folders",
      "demo",
      GET_FOLDERS,
      (i) => ({ type: "files", project: i.web }),
      ["Designs"],
    ],
    [
      "a space's root docs folders",
      "sam",
      GET_FOLDERS,
      (i) => ({ type: "docs", project: i.web }),
      ["Specs"],
    ],
    [
      "the folders inside an empty folder",
      "demo",
      GET_FOLDERS,
      (i) => ({ type: "files", folder: i.designs }),
      [],
    ],
    ["no folders without a space", "demo", GET_FOLDERS, () => ({ type: "files" }), []],
    [
      "a folder's files",
      "sam",
      GET_FILES,
      (i) => ({ folder: i.designs }),
      ["navigation-mockup.png"],
    ],
    [
      "a space's top-level files, not those in its folders",
      "demo",
      GET_FILES,
      (i) => ({ project: i.web }),
      ["brand-guidelines.pdf"],
    ],
    [
      "a private chat's files",
      "demo",
      GET_FILES,
      (i) => ({ privat: i.demoAlexChat }),
      ["sprint-notes.txt"],
    ],
    [
      "everything of the caller's spaces in the current team only",
      "sam",
      GET_FILES,
      () => ({}),
      ["brand-guidelines.pdf", "navigation-mockup.png"],
    ],
    [
      "everything of one category",
      "demo",
      GET_FILES,
      () => ({ category: "media" }),
      ["navigation-mockup.png"],
    ],
    ["a folder's docs", "demo", GET_WALLS, (i) => ({ folder: i.specs }), ["Project brief"]],
    ["a space's root docs", "demo", GET_WALLS, (i) => ({ project: i.web }), ["Launch checklist"]],
    [
      "every doc of the caller's spaces in the current team only",
      "sam",
      GET_WALLS,
      () => ({}),
      ["Launch checklist", "Project brief"],
    ],
  ])("%s", async (_what, caller, query, variables, expected) => {
    expect(await names(caller, query, variables)).toEqual(expected);
  });

  it("pages the list of everything with offset and limit", async () => {
    const all = await names("demo", GET_WALLS, () => ({}));
    const first = await names("demo", GET_WALLS, () => ({ limit: 2, offset: 0 }));
    const rest = await names("demo", GET_WALLS, () => ({ limit: 2, offset: 2 }));
    expect(first).toHaveLength(2);
    expect([...first, ...rest].sort()).toEqual(all);
    expect(firstError(await as.demo.gql(GET_WALLS, { limit: -1 }))).toBe("Invalid page");
  });
});

describe("lists and files the caller may not see", () => {
  it.each<[string, keyof typeof as, string, (i: SeededPlaces) => object, string]>([
    [
      "robin lists a demo space's folders",
      "robin",
      GET_FOLDERS,
      (i) => ({ project: i.web }),
      "Project not found",
    ],
    [
      "sam lists a folder of a space he is not in",
      "sam",
      GET_FOLDERS,
      (i) => ({ folder: i.campaigns }),
      "Folder not found",
    ],
    [
      "sam lists a chat he is not in",
      "sam",
      GET_FILES,
      (i) => ({ privat: i.demoAlexChat }),
      "Privat not found",
    ],
    [
      "sam lists a task of a space he is not in",
      "sam",
      GET_FILES,
      (i) => ({ task: i.marketingTask }),
      "Task not found",
    ],
    [
      "robin lists a demo folder's docs",
      "robin",
      GET_WALLS,
      (i) => ({ folder: i.specs }),
      "Folder not found",
    ],
    [
      "sam lists a space he is not in",
      "sam",
      GET_WALLS,
      (i) => ({ project: i.marketing }),
      "Project not found",
    ],
    [
      "robin reads a demo file",
      "robin",
      GET_FILE,
      (i) => ({ file: i.brandFile }),
      "File not found",
    ],
  ])("%s", async (_what, caller, query, variables, text) => {
    const answer = await as[caller].gql(query, variables(ids) as Record<string, unknown>);
    expect(firstError(answer)).toBe(text);
    expect(Object.values(answer.data ?? {})).toEqual([null]);
  });
});
