import type { ServiceContext } from "../context.js";
import { publishTaskChanges } from "../domain/tasks/events.js";
import { deleteTag, editTag, type TagEdit } from "../domain/tags/tag-edit.js";
import { createTag } from "../domain/tags/tags.js";
import type { RootResolvers } from "./types.js";

function setTag(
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
  const space = access.space(args.project);
  return createTag(db, {
    id: args.id,
    projectId: space.id,
    name: args.name,
    color: args.color,
    isSprint: args.isSprint,
    authorId: access.viewer().userId,
  });
}

function ediTag(
  _: unknown,
  args: TagEdit & { id: string },
  { db, access, events }: ServiceContext,
) {
  access.spaceOfTag(args.id);
  const { id, ...edit } = args;
  const { tag, changedTasks } = editTag(db, id, edit);
  publishTaskChanges(db, events, changedTasks);
  return tag;
}

function delTag(_: unknown, args: { id: string }, { db, access, events }: ServiceContext) {
  access.spaceOfTag(args.id);
  const { tag, changedTasks } = deleteTag(db, args.id);
  publishTaskChanges(db, events, changedTasks);
  return tag;
}

export const tagResolvers: RootResolvers = {
  Mutation: { setTag, ediTag, delTag },
};
