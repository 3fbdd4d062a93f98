import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError } from "./helpers/client.js";
import { sql, value } from "./helpers/db.js";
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
  pathIn,
  uploadTo,
} from "./helpers/place-documents.js";
import { seededPlaces, type SeededPlaces } from "./helpers/seeded-places.js";
import { signInAll, startTestService, type TestService } from "./helpers/service.js";

// Folders, files and docs as another team's user, as a teammate outside the
// space and without a session: each refusal reads exactly like a record that
// does not exist, and leaves the record as it was.

let service: TestService;
let ids: SeededPlaces;
let as: Record<"demo" | "sam" | "robin", TestClient>;

beforeAll(async () => {
  service = await startTestService({ file: true });
  ids = await seededPlaces(service.inspect());
  as = await signInAll(service.api, ["demo", "sam", "robin"]);
});
afterAll(() => service.close());

const upload = (overrides: Record<string, unknown> = {}) =>
  uploadTo(ids.demoTeam, ids.web, overrides);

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
      "robin renames a demo folder",
      "robin",
      EDI_FOLDER,
      (i) => ({ folder: i.designs, name: "x" }),
      "Folder not found",
    ],
    [
      "sam deletes a folder of a space he is not in",
      "sam",
      DEL_FOLDER,
      (i) => ({ folder: i.campaigns }),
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

  it("leaves the refused records untouched", async () => {
    const db = service.inspect();
    expect(await value(db, sql`SELECT name FROM files WHERE id = ${ids.brandFile}`)).toBe(
      "brand-guidelines.pdf",
    );
    expect(await value(db, sql`SELECT name FROM folders WHERE id = ${ids.campaigns}`)).toBe(
      "Campaigns",
    );
    expect(await value(db, sql`SELECT title FROM docs WHERE id = ${ids.checklistDoc}`)).toBe(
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
