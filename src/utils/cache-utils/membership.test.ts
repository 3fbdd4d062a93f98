import { describe, expect, it } from "vitest";
import { docBelongs, fileBelongs, folderBelongs, taskBelongs } from "./membership";

const none = { folder: null, task: null, privat: null, project: null };

describe("fileBelongs", () => {
  it.each([
    [
      "a folder's list takes a file of that folder",
      { folder: "f1" },
      { ...none, folder: "f1", project: "p1" },
      true,
    ],
    [
      "a folder's list refuses a file of another folder",
      { folder: "f1" },
      { ...none, folder: "f2", project: "p1" },
      false,
    ],
    [
      "a folder list named after a task takes that task's files",
      { folder: "t1" },
      { ...none, task: "t1", project: "p1" },
      true,
    ],
    ["a task's list takes its files", { task: "t1" }, { ...none, task: "t1" }, true],
    ["a task's list refuses another task's file", { task: "t1" }, { ...none, task: "t2" }, false],
    ["a private chat's list takes its files", { privat: "c1" }, { ...none, privat: "c1" }, true],
    [
      "a space's list takes its top-level files",
      { project: "p1" },
      { ...none, project: "p1" },
      true,
    ],
    [
      "a space's list refuses a file in a folder",
      { project: "p1" },
      { ...none, folder: "f1", project: "p1" },
      false,
    ],
    [
      "a space's list refuses a task's file",
      { project: "p1" },
      { ...none, task: "t1", project: "p1" },
      false,
    ],
    [
      "a space's list refuses a private chat's file",
      { project: "p1" },
      { ...none, privat: "c", project: "p1" },
      false,
    ],
    [
      "a space's list refuses another space's file",
      { project: "p1" },
      { ...none, project: "p2" },
      false,
    ],
    [
      "folder wins over project",
      { folder: "f1", project: "p1" },
      { ...none, folder: "f1", project: "p1" },
      true,
    ],
    [
      "a null folder argument does not scope",
      { folder: null, project: "p1" },
      { ...none, project: "p1" },
      true,
    ],
    [
      "a list without scoping arguments takes every file",
      { category: "media", offset: 0, limit: 20 },
      { ...none, folder: "f9" },
      true,
    ],
    ["the portfolio argument does not scope", { portfolio: true }, { ...none, privat: "c1" }, true],
  ])("%s", (_, args, file, expected) => {
    expect(fileBelongs(args, file)).toBe(expected);
  });
});

describe("docBelongs", () => {
  it.each([
    ["a folder's list takes its docs", { folder: "f1" }, { folder: "f1", project: "p1" }, true],
    [
      "a folder's list refuses other docs",
      { folder: "f1" },
      { folder: null, project: "p1" },
      false,
    ],
    [
      "a space's list takes top-level docs",
      { project: "p1" },
      { folder: null, project: "p1" },
      true,
    ],
    [
      "a space's list refuses docs in folders",
      { project: "p1" },
      { folder: "f1", project: "p1" },
      false,
    ],
    [
      "a space's list refuses another space's docs",
      { project: "p1" },
      { folder: null, project: "p2" },
      false,
    ],
    ["an unscoped list takes every doc", {}, { folder: "f1", project: "p2" }, true],
  ])("%s", (_, args, doc, expected) => {
    expect(docBelongs(args, doc)).toBe(expected);
  });
});

describe("folderBelongs", () => {
  const root = { type: "files", upfolder: null, project: "p1" };
  const sub = { type: "files", upfolder: "f1", project: "p1" };
  it.each([
    ["a docs folder never joins a files list", { type: "files" }, { ...root, type: "docs" }, false],
    ["a files folder joins a files list", { type: "files" }, root, true],
    ["a parent's list takes its direct subfolders", { folder: "f1" }, sub, true],
    ["a parent's list refuses other folders' subfolders", { folder: "f2" }, sub, false],
    ["a parent's list refuses root folders", { folder: "f1" }, root, false],
    ["a null folder argument means root folders only", { folder: null, project: "p1" }, root, true],
    ["a null folder argument refuses subfolders", { folder: null }, sub, false],
    ["a space's list takes its root folders", { project: "p1" }, root, true],
    ["a subfolder never joins a space's root list", { project: "p1" }, sub, false],
    ["a space's list refuses another space's folders", { project: "p2" }, root, false],
    ["type and space together", { project: "p1", type: "docs" }, root, false],
    ["an unscoped list takes every folder", {}, sub, true],
  ])("%s", (_, args, folder, expected) => {
    expect(folderBelongs(args, folder)).toBe(expected);
  });
});

describe("taskBelongs", () => {
  it.each([
    ["the all-spaces list takes every task", {}, { project: "p2" }, true],
    ["a space's list takes its tasks", { project: "p1" }, { project: "p1" }, true],
    ["a space's list refuses another space's task", { project: "p1" }, { project: "p2" }, false],
    ["a space's list refuses a task without a space", { project: "p1" }, { project: null }, false],
    [
      "an unknown space leaves a space's list alone",
      { project: "p1" },
      { project: undefined },
      null,
    ],
  ])("%s", (_, args, task, expected) => {
    expect(taskBelongs(args, task)).toBe(expected);
  });
});
