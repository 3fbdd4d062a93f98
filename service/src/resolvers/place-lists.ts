import type { ServiceContext } from "../context.js";
import { docsAt, docsOfMember } from "../domain/places/docs.js";
import { fileRecord, filesIn, filesOfMember, type FileList } from "../domain/places/files.js";
import { foldersAt } from "../domain/places/folders.js";
import { pageOf } from "../domain/places/paging.js";
import { ServiceError } from "../errors.js";
import type { RootResolvers } from "./types.js";

// Reads of the files and docs trees. A list named by a folder, task, space or
// chat is answered whole; only the list of everything is paged.

function getFolders(
  _: unknown,
  args: { type?: string | null; project?: string | null; folder?: string | null },
  { db, access }: ServiceContext,
) {
  if (args.folder) {
    const folder = access.folder(args.folder);
    if (args.project && args.project !== folder.projectId) {
      throw new ServiceError("The folder is in another space");
    }
    return foldersAt(db, folder.projectId, args.type ?? folder.type, folder.id);
  }
  if (!args.project) return [];
  return foldersAt(db, access.space(args.project).id, args.type ?? "files", null);
}

function getFile(_: unknown, args: { file?: string | null }, { db, access }: ServiceContext) {
  if (!args.file) return null;
  return fileRecord(db, access.file(args.file).id);
}

function getFiles(
  _: unknown,
  args: {
    project?: string | null;
    task?: string | null;
    privat?: string | null;
    category?: string | null;
    portfolio?: string | null;
    folder?: string | null;
    offset?: number | null;
    limit?: number | null;
  },
  { db, access }: ServiceContext,
) {
  const category = args.category ?? null;
  let list: FileList | null = null;
  if (args.folder) list = { folderId: access.folder(args.folder).id };
  else if (args.task) {
    access.spaceOfTask(args.task);
    list = { taskId: args.task };
  } else if (args.project) list = { projectId: access.space(args.project).id };
  else if (args.privat) list = { privatId: access.privat(args.privat) };
  if (list) return filesIn(db, list, category);
  const { viewer, teamId } = access.team();
  return filesOfMember(db, viewer.userId, teamId, category, pageOf(args.limit, args.offset));
}

function getWalls(
  _: unknown,
  args: {
    project?: string | null;
    folder?: string | null;
    limit?: number | null;
    offset?: number | null;
  },
  { db, access }: ServiceContext,
) {
  if (args.folder) {
    const folder = access.folder(args.folder);
    return docsAt(db, folder.projectId, folder.id);
  }
  if (args.project) return docsAt(db, access.space(args.project).id, null);
  const { viewer, teamId } = access.team();
  return docsOfMember(db, viewer.userId, teamId, pageOf(args.limit, args.offset));
}

export const placeListResolvers: RootResolvers = {
  Query: { getFolders, getFile, getFiles, getWalls },
};
