import type { ServiceContext } from "../context.js";
import { docsAt, docsOfMember } from "../domain/places/docs.js";
import { fileRecord, filesIn, filesOfMember, type FileList } from "../domain/places/files.js";
import { foldersAt } from "../domain/places/folders.js";
import { pageOf } from "../domain/places/paging.js";
import { ServiceError } from "../errors.js";
import type { RootResolvers } from "./types.js";

// Reads of the files and docs trees. A list named by a folder, task, space or
// chat is answered whole; only the list of everything is paged.

async function getFolders(
  _: unknown,
  args: { type?: string | null; project?: string | null; folder?: string | null },
  { db, access }: ServiceContext,
) {
  if (args.folder) {
    const folder = await access.folder(args.folder);
    if (args.project && args.project !== folder.projectId) {
      throw new ServiceError("The folder is in another space");
    }
    return foldersAt(db, folder.projectId, args.type ?? folder.type, folder.id);
  }
  if (!args.project) return [];
  return foldersAt(db, (await access.space(args.project)).id, args.type ?? "files", null);
}

async function getFile(_: unknown, args: { file?: string | null }, { db, access }: ServiceContext) {
  if (!args.file) return null;
  return fileRecord(db, (await access.file(args.file)).id);
}

async function getFiles(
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
  if (args.folder) list = { folderId: (await access.folder(args.folder)).id };
  else if (args.task) {
    await access.spaceOfTask(args.task);
    list = { taskId: args.task };
  } else if (args.project) list = { projectId: (await access.space(args.project)).id };
  else if (args.privat) list = { privatId: await access.privat(args.privat) };
  if (list) return filesIn(db, list, category);
  const { viewer, teamId } = await access.team();
  return filesOfMember(db, viewer.userId, teamId, category, pageOf(args.limit, args.offset));
}

async function getWalls(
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
    const folder = await access.folder(args.folder);
    return docsAt(db, folder.projectId, folder.id);
  }
  if (args.project) return docsAt(db, (await access.space(args.project)).id, null);
  const { viewer, teamId } = await access.team();
  return docsOfMember(db, viewer.userId, teamId, pageOf(args.limit, args.offset));
}

export const placeListResolvers: RootResolvers = {
  Query: { getFolders, getFile, getFiles, getWalls },
};
