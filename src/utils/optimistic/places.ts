import type { DocData, FileData, TagData } from "@/js/types/records";
import { DEFAULT_DOC_DESCRIPTION } from "@/js/utils/records";
import {
  nowIso,
  pick,
  pickRef,
  pickRefs,
  ref,
  type Cached,
  type Maybe,
  type Ref,
  type Vars,
} from "./shared";
import { tempTagId } from "./tempIds";

type Id = string;
type Related = Id | { id: Id; [field: string]: unknown };

// Spaces

export function ediProject(variables: { id: Id }): { ediProject: Ref<"Project"> } {
  return { ediProject: { __typename: "Project", id: variables.id } };
}

export function delProject(variables: { project: Id }): { delProject: Ref<"Project"> } {
  return { delProject: { __typename: "Project", id: variables.project } };
}

// Docs

export type OptimisticDoc = DocData & { __typename: "Wall" };

export interface SetDocVariables {
  id: Id;
  title?: Maybe<string>;
  emoji?: Maybe<string>;
  project?: Maybe<Related>;
  folder?: Maybe<Related>;
  description?: Maybe<string>;
}

export function setDoc(variables: SetDocVariables): { setWorkspace: OptimisticDoc } {
  return {
    setWorkspace: {
      __typename: "Wall",
      id: variables.id,
      title: variables.title ?? "",
      emoji: variables.emoji ?? "",
      cover: null,
      shared: false,
      hasYjsState: true,
      description: variables.description ?? DEFAULT_DOC_DESCRIPTION,
      folder: ref("Folder", variables.folder),
      project: ref("Project", variables.project),
      updatedAt: nowIso(),
    },
  };
}

export interface EdiDocVariables {
  wall: Id;
  title?: Maybe<string>;
  emoji?: Maybe<string>;
  cover?: Maybe<string>;
  shared?: Maybe<boolean>;
  description?: Maybe<string>;
  folder?: Maybe<Related>;
  project?: Maybe<Related>;
}

/** An edit keeps what it does not name: a doc edited without `folder` stays in its folder. */
export function ediDoc(variables: EdiDocVariables, cached?: Cached): { updateWall: OptimisticDoc } {
  const v = variables as unknown as Vars;
  return {
    updateWall: {
      __typename: "Wall",
      id: variables.wall,
      title: pick(v, cached, "title", ""),
      emoji: pick(v, cached, "emoji", ""),
      cover: pick(v, cached, "cover", null),
      shared: pick(v, cached, "shared", false),
      hasYjsState: true,
      description: pick(v, cached, "description", DEFAULT_DOC_DESCRIPTION),
      folder: pickRef("Folder", v, cached, "folder"),
      project: pickRef("Project", v, cached, "project"),
      updatedAt: nowIso(),
    },
  };
}

export function delDoc(variables: { wall: Id }): { delWorkspace: Ref<"Wall"> } {
  return { delWorkspace: { __typename: "Wall", id: variables.wall } };
}

// Files

export type OptimisticFile = FileData & { __typename: "File"; updatedAt?: string };

export interface EdiFileVariables {
  file?: Maybe<Id>;
  id?: Maybe<Id>;
  name?: Maybe<string>;
  shared?: Maybe<boolean>;
  folder?: Maybe<Related>;
  project?: Maybe<Related>;
  privat?: Maybe<Related>;
  task?: Maybe<Related>;
  author?: Maybe<Related>;
  [field: string]: unknown;
}

/** An edit keeps what it does not name: a file edited without `folder` stays in its folder. */
export function ediFile(variables: EdiFileVariables, cached?: Cached): { ediFile: OptimisticFile } {
  const v = variables as Vars;
  const now = nowIso();
  return {
    ediFile: {
      __typename: "File",
      id: variables.file || variables.id || "temp-file",
      name: pick(v, cached, "name", ""),
      type: pick(v, cached, "type", ""),
      shared: pick(v, cached, "shared", false),
      size: pick(v, cached, "size", 0),
      url: pick(v, cached, "url", ""),
      base64: pick(v, cached, "base64", null),
      duration: pick(v, cached, "duration", null),
      location: pick(v, cached, "location", ""),
      category: pick(v, cached, "category", ""),
      author: pickRef("User", v, cached, "author"),
      folder: pickRef("Folder", v, cached, "folder"),
      project: pickRef("Project", v, cached, "project"),
      privat: pickRef("Privat", v, cached, "privat"),
      task: pickRef("Task", v, cached, "task"),
      createdAt: pick(v, cached, "createdAt", now),
      updatedAt: now,
    },
  };
}

export function delFile(variables: { file: Id; size?: Maybe<number> }): {
  delFile: OptimisticFile;
} {
  return {
    delFile: {
      __typename: "File",
      id: variables.file,
      name: "",
      type: "",
      shared: false,
      size: variables.size ?? 0,
      url: "",
      base64: "",
      duration: 0,
      location: "",
      category: "",
      author: null,
      folder: null,
      project: null,
      privat: null,
      task: null,
      createdAt: nowIso(),
    },
  };
}

// Tags and lists

export type OptimisticTag = TagData & {
  __typename: "Tag";
  tasks: Ref<"Task">[];
  project: Ref<"Project"> | null;
};

export interface SetTagVariables {
  name: string;
  project: Id;
  isSprint?: Maybe<boolean>;
  color?: Maybe<string>;
}

export function setTag(variables: SetTagVariables): { setTag: OptimisticTag } {
  return {
    setTag: {
      __typename: "Tag",
      id: tempTagId(),
      name: variables.name,
      color: variables.color ?? "",
      isSprint: variables.isSprint ?? false,
      tasks: [],
      project: ref("Project", variables.project),
    },
  };
}

export interface EdiTagVariables {
  id: Id;
  name?: Maybe<string>;
  isSprint?: Maybe<boolean>;
  color?: Maybe<string>;
  tasks?: Maybe<Related[]>;
}

export function ediTag(variables: EdiTagVariables, cached?: Cached): { ediTag: OptimisticTag } {
  const v = variables as unknown as Vars;
  return {
    ediTag: {
      __typename: "Tag",
      id: variables.id,
      name: pick(v, cached, "name", ""),
      color: pick(v, cached, "color", ""),
      isSprint: pick(v, cached, "isSprint", false) ?? false,
      tasks: pickRefs("Task", v, cached, "tasks"),
      project: cached ? ref("Project", cached.project) : null,
    },
  };
}

export function delTag(variables: { id: Id }): { delTag: OptimisticTag } {
  return {
    delTag: {
      __typename: "Tag",
      id: variables.id,
      name: "",
      color: "",
      isSprint: false,
      tasks: [],
      project: null,
    },
  };
}
