import type { Access } from "../auth/access.js";
import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import type { Db } from "../db/database.js";
import {
  createFolder,
  deleteFolder,
  folderRecord,
  foldersAt,
  renameFolder,
  visibleFolder,
} from "../domain/folders/folders.js";
import { personalSpaceOf } from "../domain/spaces/membership.js";
import { isActiveMember } from "../domain/teams/teams.js";
import { ServiceError, notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import type { RootResolvers, SubscriptionField } from "./types.js";

// Files and docs live in folders, so where a new or moved one goes is decided here.

export type Kind = "files" | "docs";

/** A folder the caller can see that holds items of this kind. */
export async function folderFor(access: Access, folderId: string, kind: Kind) {
  const folder = await access.folder(folderId);
  if (folder.type !== kind) throw new ServiceError("This folder holds other kinds of items");
  return folder;
}

/** The caller's space to put a new item in: the folder's, the given one, else their personal space. */
export async function spaceFor(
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
  const personal = await personalSpaceOf(db, viewer.userId, teamId);
  if (!personal) throw notFound("Project");
  return { projectId: personal, folderId: null };
}

/**
 * Where an edit moves an item: into `project` (its root, or `folder` there),
 * else into `folder` (null: the root of the space it is in). Undefined when
 * the edit names neither, so a rename or a share never moves anything.
 */
export async function moveTarget(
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

/**
 * A team's live folders, files or docs. The team must be one of the
 * subscriber's; every event is re-checked when published (session alive, still
 * in the team, may see the record) and the record is read again, as it is now,
 * when delivered.
 */
export function placeSubscription<K extends "folder" | "file" | "doc">(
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

async function getFolder(
  _: unknown,
  args: { folder?: string | null },
  { db, access }: ServiceContext,
) {
  if (!args.folder) return null;
  return folderRecord(db, (await access.folder(args.folder)).id);
}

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

const subFolder = placeSubscription(
  "folder",
  async (db, event, userId, teamId) =>
    (await visibleFolder(db, event.folderId, userId, teamId)) !== null,
  (db, event) => folderRecord(db, event.folderId),
);

export const folderResolvers: RootResolvers = {
  Query: { getFolder, getFolders },
  Mutation: { setFolder, ediFolder, delFolder },
  Subscription: { subFolder },
};
