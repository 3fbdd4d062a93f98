import type { ServiceContext } from "../context.js";
import { createTag, deleteTag, editTag, type TagEdit } from "../domain/tags/tag-writes.js";
import { tagsOfMember, tagsOfSpace } from "../domain/tags/tags.js";
import { publishTaskChanges } from "../domain/tasks/events.js";
import type { RootResolvers } from "./types.js";

async function getTags(
  _: unknown,
  args: { project?: string | null },
  { db, access }: ServiceContext,
) {
  if (args.project) return tagsOfSpace(db, (await access.space(args.project)).id);
  const { viewer, teamId } = await access.team();
  return tagsOfMember(db, viewer.userId, teamId);
}

async function setTag(
  _: unknown,
  args: {
    id?: string | null;
    name: string;
    project: string;
    isSprint?: boolean | null;
    color?: string | null;
  },
  { db, access }: ServiceContext,
) {
  const space = await access.space(args.project);
  return createTag(db, {
    id: args.id,
    projectId: space.id,
    name: args.name,
    color: args.color,
    isSprint: args.isSprint,
    authorId: (await access.viewer()).userId,
  });
}

async function ediTag(
  _: unknown,
  args: TagEdit & { id: string },
  { db, access, events }: ServiceContext,
) {
  await access.spaceOfTag(args.id);
  const { id, ...edit } = args;
  const { tag, changedTasks } = await editTag(db, id, edit);
  await publishTaskChanges(db, events, changedTasks);
  return tag;
}

async function delTag(_: unknown, args: { id: string }, { db, access, events }: ServiceContext) {
  await access.spaceOfTag(args.id);
  const { tag, changedTasks } = await deleteTag(db, args.id);
  await publishTaskChanges(db, events, changedTasks);
  return tag;
}

export const tagResolvers: RootResolvers = {
  Query: { getTags },
  Mutation: { setTag, ediTag, delTag },
};
