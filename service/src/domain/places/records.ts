import type { UserRecord } from "../records.js";

// Shapes of folders, files and docs as the resolvers return them.

export interface IdRef {
  id: string;
}

export interface FolderRecord {
  id: string;
  type: string;
  name: string;
  upfolder: IdRef | null;
  project: IdRef;
  task: IdRef | null;
  level: number;
}

export interface FileRecord {
  id: string;
  name: string;
  type: string | null;
  size: number;
  shared: boolean;
  url: string | null;
  location: string | null;
  base64: string | null;
  duration: number | null;
  category: string | null;
  code: string | null;
  folder: IdRef | null;
  project: IdRef | null;
  privat: IdRef | null;
  task: IdRef | null;
  author: UserRecord | null;
  createdAt: string;
  updatedAt: string;
}

export interface DocRecord {
  id: string;
  title: string;
  emoji: string | null;
  cover: string | null;
  shared: boolean;
  hasYjsState: boolean;
  description: string | null;
  folder: IdRef | null;
  project: IdRef;
  task: IdRef | null;
  author: UserRecord | null;
  createdAt: string;
  updatedAt: string;
}

export const refOf = (id: string | null): IdRef | null => (id === null ? null : { id });

/** Columns of a joined author (alias a) that make the author's card. */
export const AUTHOR_SELECTION = [
  "a.id as authorId",
  "a.firstname as authorFirstname",
  "a.lastname as authorLastname",
  "a.profile_img as authorProfileImg",
] as const;

export interface AuthorColumns {
  authorId: string | null;
  authorFirstname: string | null;
  authorLastname: string | null;
  authorProfileImg: string | null;
}

export function authorOf(row: AuthorColumns): UserRecord | null {
  if (row.authorId === null) return null;
  return {
    id: row.authorId,
    firstname: row.authorFirstname ?? "",
    lastname: row.authorLastname ?? "",
    profileImg: row.authorProfileImg,
  };
}
