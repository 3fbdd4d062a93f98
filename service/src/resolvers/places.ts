import type { Access } from "../auth/access.js";
import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import type { Db } from "../db/database.js";
import { createDoc, deleteDoc, docRecord, updateDoc } from "../domain/places/docs.js";
import {
  createFile,
  deleteFile,
  editFile,
  fileRecord,
  type FilePlace,
} from "../domain/places/files.js";
import {
  createFolder,
  deleteFolder,
  folderRecord,
  renameFolder,
} from "../domain/places/folders.js";
import {
  personalSpace,
  visibleDoc,
  visibleFile,
  visibleFolder,
} from "../domain/places/visibility.js";
import { isActiveMember } from "../domain/teams/teams.js";
import { ServiceError, notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import type { RootResolvers, SubscriptionField } from "./types.js";

type Kind = "files" | "docs";

/** A folder the caller can see that holds items of this kind. */
async function folderFor(access: Access, folderId: string, kind: Kind) {
  const folder = await access.folder(folderId);
  if (folder.type !== kind) throw new ServiceError("This folder holds other kinds of items");
  return folder;
}

/** The caller's space to put a new item in: the folder's, the given one, else their personal space. */
async function spaceFor(
  access: Access,
  db: Db,
  args: { project?: string | null; folder?: string | null },
  kind: Kind,
): Promise<{ projectId: string; folderId: string | null }> {
  if (args.folder) {
    const folder = await folderFor(access, args.folder, kind);
    if (args.project && args.project !== folder.projectId) {
      throw new ServiceError("The folder is in another space");
    }
    return { projectId: folder.projectId, folderId: folder.id };
  }
  if (args.project) return { projectId: (await access.space(args.project)).id, folderId: null };
  const { viewer, teamId } = await access.team();
  const personal = await personalSpace(db, viewer.userId, teamId);
  if (!personal) throw notFound("Project");
  return { projectId: personal, folderId: null };
}

/**
 * Where an edit moves an item: into `project` (its root, or `folder` there),
 * else into `folder` (null: the root of the space it is in). Undefined when
 * the edit names neither, so a rename or a share never moves anything.
 */
async function moveTarget(
  access: Access,
  args: { project?: string | null; folder?: string | null },
  currentProject: string | null,
  kind: Kind,
): Promise<{ projectId: string; folderId: string | null } | undefined> {
  if (args.project) {
    const space = await access.space(args.project);
    const folder = args.folder ? await folderFor(access, args.folder, kind) : null;
    if (folder && folder.projectId !== space.id) {
      throw new ServiceError("The folder is in another space");
    }
    return { projectId: space.id, folderId: folder?.id ?? null };
  }
  if (args.folder === undefined) return undefined;
  if (args.folder === null) {
    if (currentProject === null) throw new ServiceError("Choose a space to move the file to");
    return { projectId: currentProject, folderId: null };
  }
  const folder = await folderFor(access, args.folder, kind);
  return { projectId: folder.projectId, folderId: folder.id };
}

// Folders

async function getFolder(
  _: unknown,
  args: { folder?: string | null },
  { db, access }: ServiceContext,
) {
  if (!args.folder) return null;
  return folderRecord(db, (await access.folder(args.folder)).id);
}

async function setFolder(
  _: unknown,
  args: {
    name: string;
    project: string;
    task?: string | null;
    level?: number | null;
    folder?: string | null;
    type?: string | null;
  },
  { db, access, events }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  const space = await access.space(args.project);
  const parent = args.folder ? await access.folder(args.folder) : null;
  if (args.task && (await access.spaceOfTask(args.task)).id !== space.id) throw notFound("Task");
  // The depth follows from the parent; a level the client sends is not trusted.
  const folder = await createFolder(db, {
    name: args.name,
    projectId: space.id,
    taskId: args.task ?? null,
    parent,
    type: args.type,
    authorId: viewer.userId,
  });
  events.publish("folder", teamId, { folderId: folder.id });
  return folder;
}

async function ediFolder(
  _: unknown,
  args: { name: string; folder?: string | null },
  { db, access, events }: ServiceContext,
) {
  if (!args.folder) throw notFound("Folder");
  const { teamId } = await access.team();
  const folder = await renameFolder(db, (await access.folder(args.folder)).id, args.name);
  events.publish("folder", teamId, { folderId: folder.id });
  return folder;
}

async function delFolder(_: unknown, args: { folder: string }, { db, access }: ServiceContext) {
  return deleteFolder(db, (await access.folder(args.folder)).id);
}

// Files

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

// Docs

async function getWall(_: unknown, args: { id: string }, { db, access }: ServiceContext) {
  return docRecord(db, (await access.doc(args.id)).id);
}

async function setWorkspace(
  _: unknown,
  args: {
    id?: string | null;
    title?: string | null;
    project?: string | null;
    folder?: string | null;
    description?: string | null;
  },
  { db, access, events }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  const doc = await createDoc(db, {
    id: args.id,
    title: args.title,
    ...(await spaceFor(access, db, args, "docs")),
    description: args.description,
    authorId: viewer.userId,
  });
  events.publish("doc", teamId, { docId: doc.id });
  return doc;
}

async function updateWall(
  _: unknown,
  args: {
    wall: string;
    description?: string | null;
    cover?: string | null;
    title?: string | null;
    emoji?: string | null;
    shared?: boolean | null;
    folder?: string | null;
    project?: string | null;
  },
  { db, access, events }: ServiceContext,
) {
  const { teamId } = await access.team();
  const current = await access.doc(args.wall);
  const doc = await updateDoc(db, current.id, {
    title: args.title,
    emoji: args.emoji,
    cover: args.cover,
    description: args.description,
    shared: args.shared,
    moveTo: await moveTarget(access, args, current.projectId, "docs"),
  });
  events.publish("doc", teamId, { docId: doc.id });
  return doc;
}

async function delWorkspace(_: unknown, args: { wall: string }, { db, access }: ServiceContext) {
  return deleteDoc(db, (await access.doc(args.wall)).id);
}

// Subscriptions: the team must be one of the subscriber's; every event is
// re-checked when published (session alive, still in the team, may see the
// record) and the record is read again, as it is now, when delivered.

function placeSubscription<K extends "folder" | "file" | "doc">(
  topic: K,
  visible: (db: Db, event: ServiceEvents[K], userId: string, teamId: string) => Promise<boolean>,
  read: (db: Db, event: ServiceEvents[K]) => Promise<unknown>,
): SubscriptionField {
  return {
    async subscribe(_: unknown, args: { team: string }, { db, access, events }: ServiceContext) {
      const viewer = await access.viewer();
      const teamId = await access.memberTeam(args.team);
      return events.subscribe(
        topic,
        teamId,
        async (event) =>
          (await sessionAlive(db, viewer.sessionId)) &&
          (await isActiveMember(db, teamId, viewer.userId)) &&
          (await visible(db, event, viewer.userId, teamId)),
      );
    },
    async resolve(event: ServiceEvents[K], args: { team: string }, { db, access }: ServiceContext) {
      // Moved out of the subscriber's sight in between: an empty event, which the client skips.
      const { userId } = await access.viewer();
      return (await visible(db, event, userId, args.team)) ? read(db, event) : null;
    },
  };
}

const subFolder = placeSubscription(
  "folder",
  async (db, event, userId, teamId) =>
    (await visibleFolder(db, event.folderId, userId, teamId)) !== null,
  (db, event) => folderRecord(db, event.folderId),
);
const subFile = placeSubscription(
  "file",
  async (db, event, userId, teamId) =>
    (await visibleFile(db, event.fileId, userId, teamId)) !== null,
  (db, event) => fileRecord(db, event.fileId),
);
const subDoc = placeSubscription(
  "doc",
  async (db, event, userId, teamId) => (await visibleDoc(db, event.docId, userId, teamId)) !== null,
  (db, event) => docRecord(db, event.docId),
);

export const placeResolvers: RootResolvers = {
  Query: { getFolder, getWall },
  Mutation: {
    setFolder,
    ediFolder,
    delFolder,
    setFile,
    ediFile,
    delFile,
    setWorkspace,
    updateWall,
    delWorkspace,
  },
  Subscription: { subFolder, subFile, subDoc },
};
