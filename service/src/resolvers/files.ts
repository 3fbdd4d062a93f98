import type { Access } from "../auth/access.js";
import type { ServiceContext } from "../context.js";
import type { Db } from "../db/database.js";
import { createFile, deleteFile, editFile, type FilePlace } from "../domain/files/file-writes.js";
import {
  fileRecord,
  filesIn,
  filesOfMember,
  visibleFile,
  type FileList,
} from "../domain/files/files.js";
import { pageOf } from "../domain/paging.js";
import { ServiceError } from "../errors.js";
import { moveTarget, placeSubscription, spaceFor } from "./folders.js";
import type { RootResolvers } from "./types.js";

async function getFile(_: unknown, args: { file?: string | null }, { db, access }: ServiceContext) {
  if (!args.file) return null;
  return fileRecord(db, (await access.file(args.file)).id);
}

// A list named by a folder, task, space or chat is answered whole; only the
// list of everything is paged.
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

interface SetFileArgs {
  folder?: string | null;
  duration?: number | null;
  base64?: string | null;
  category?: string | null;
  name: string;
  code: string;
  type: string;
  size: number;
  project?: string | null;
  task?: string | null;
  privat?: string | null;
  freelancer?: string | null;
  location: string;
}

/** A file lives in one place: a private chat, or a space (its root, a folder or a task). */
async function filePlace(access: Access, db: Db, args: SetFileArgs): Promise<FilePlace> {
  if (args.privat) {
    if (args.project || args.task || args.folder) {
      throw new ServiceError("A file belongs to one place only");
    }
    return { privatId: await access.privat(args.privat) };
  }
  if (args.task) {
    if (args.folder) throw new ServiceError("A file belongs to one place only");
    const space = await access.spaceOfTask(args.task);
    if (args.project && args.project !== space.id) {
      throw new ServiceError("The task is in another space");
    }
    return { projectId: space.id, folderId: null, taskId: args.task };
  }
  return { ...(await spaceFor(access, db, args, "files")), taskId: null };
}

async function setFile(_: unknown, args: SetFileArgs, { db, access, events }: ServiceContext) {
  const { viewer, teamId } = await access.team();
  const file = await createFile(db, {
    teamId,
    place: await filePlace(access, db, args),
    name: args.name,
    type: args.type,
    size: args.size,
    location: args.location,
    code: args.code,
    category: args.category,
    duration: args.duration,
    base64: args.base64,
    authorId: viewer.userId,
  });
  events.publish("file", teamId, { fileId: file.id });
  return file;
}

async function ediFile(
  _: unknown,
  args: {
    file: string;
    shared?: boolean | null;
    folder?: string | null;
    name?: string | null;
    project?: string | null;
  },
  { db, access, events }: ServiceContext,
) {
  const { teamId } = await access.team();
  const current = await access.file(args.file);
  const file = await editFile(db, current.id, {
    name: args.name,
    shared: args.shared,
    moveTo: await moveTarget(access, args, current.projectId, "files"),
  });
  events.publish("file", teamId, { fileId: file.id });
  return file;
}

async function delFile(_: unknown, args: { file: string }, { db, access }: ServiceContext) {
  return deleteFile(db, (await access.file(args.file)).id);
}

const subFile = placeSubscription(
  "file",
  async (db, event, userId, teamId) =>
    (await visibleFile(db, event.fileId, userId, teamId)) !== null,
  (db, event) => fileRecord(db, event.fileId),
);

export const fileResolvers: RootResolvers = {
  Query: { getFile, getFiles },
  Mutation: { setFile, ediFile, delFile },
  Subscription: { subFile },
};
