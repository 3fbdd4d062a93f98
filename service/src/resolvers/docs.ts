import type { ServiceContext } from "../context.js";
import {
  createDoc,
  deleteDoc,
  docRecord,
  docsAt,
  docsOfMember,
  updateDoc,
  visibleDoc,
} from "../domain/docs/docs.js";
import { pageOf } from "../domain/paging.js";
import { moveTarget, placeSubscription, spaceFor } from "./folders.js";
import type { RootResolvers } from "./types.js";

async function getWall(_: unknown, args: { id: string }, { db, access }: ServiceContext) {
  return docRecord(db, (await access.doc(args.id)).id);
}

// A folder's or a space's docs are answered whole; only the list of every doc is paged.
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

const subDoc = placeSubscription(
  "doc",
  async (db, event, userId, teamId) => (await visibleDoc(db, event.docId, userId, teamId)) !== null,
  (db, event) => docRecord(db, event.docId),
);

export const docResolvers: RootResolvers = {
  Query: { getWall, getWalls },
  Mutation: { setWorkspace, updateWall, delWorkspace },
  Subscription: { subDoc },
};
