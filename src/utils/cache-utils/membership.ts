import type { Args } from "./core";

// Which stored list a record belongs in, from the list's arguments and the
// record's relations. A relation is an id, null for none, or undefined when
// neither the input nor the cache knows it.

export type RelationValue = string | null | undefined;

export type FileRelations = {
  folder: RelationValue;
  task: RelationValue;
  privat: RelationValue;
  project: RelationValue;
};

export type DocRelations = {
  folder: RelationValue;
  project: RelationValue;
};

export type FolderRelations = {
  type: RelationValue;
  upfolder: RelationValue;
  project: RelationValue;
};

export type TaskRelations = {
  project: RelationValue;
};

function given(args: Args, key: string): string | null {
  const value = args[key];
  return value === undefined || value === null ? null : String(value);
}

/** A task's files are listed as the contents of a folder whose id is the task id. */
export function fileBelongs(args: Args, file: FileRelations): boolean {
  const folder = given(args, "folder");
  if (folder !== null) return file.folder === folder || file.task === folder;
  const task = given(args, "task");
  if (task !== null) return file.task === task;
  const privat = given(args, "privat");
  if (privat !== null) return file.privat === privat;
  const project = given(args, "project");
  if (project !== null)
    return file.project === project && !file.folder && !file.task && !file.privat;
  return true;
}

export function docBelongs(args: Args, doc: DocRelations): boolean {
  const folder = given(args, "folder");
  if (folder !== null) return doc.folder === folder;
  const project = given(args, "project");
  if (project !== null) return doc.project === project && !doc.folder;
  return true;
}

export function folderBelongs(args: Args, folder: FolderRelations): boolean {
  const type = given(args, "type");
  if (type !== null && folder.type !== type) return false;
  if ("folder" in args) {
    const parent = given(args, "folder");
    return parent !== null ? folder.upfolder === parent : !folder.upfolder;
  }
  const project = given(args, "project");
  if (project !== null) return folder.project === project && !folder.upfolder;
  return true;
}

/**
 * A space's task list holds only that space's tasks. When the task's space is
 * not known, the list is left as it is (null).
 */
export function taskBelongs(args: Args, task: TaskRelations): boolean | null {
  const project = given(args, "project");
  if (project === null) return true;
  if (task.project === undefined) return null;
  return task.project === project;
}
