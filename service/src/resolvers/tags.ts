import type { ServiceContext } from "../context.js";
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

export const tagResolvers: RootResolvers = {
  Mutation: { setTag },
};
