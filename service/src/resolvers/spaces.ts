import type { ServiceContext } from "../context.js";
import { spaceBasic, spacesOfMember } from "../domain/spaces/spaces.js";
import type { RootResolvers } from "./types.js";

async function getProjects(
  _: unknown,
  _args: Record<string, never>,
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  return spacesOfMember(db, viewer.userId, teamId);
}

function getProjectBasic(_: unknown, args: { id: string }, { db }: ServiceContext) {
  return spaceBasic(db, args.id);
}

export const spaceResolvers: RootResolvers = {
  Query: { getProjects, getProjectBasic },
};
