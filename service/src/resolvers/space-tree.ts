import type { ServiceContext } from "../context.js";
import { setSpacePosition } from "../domain/spaces/space-position.js";
import { tagsOfMember, tagsOfSpace } from "../domain/tags/tag-list.js";
import type { RootResolvers } from "./types.js";

// What the sidebar's space tree reads and writes: the lists under a space and
// the caller's own order of spaces.

async function getTags(
  _: unknown,
  args: { project?: string | null },
  { db, access }: ServiceContext,
) {
  if (args.project) return tagsOfSpace(db, (await access.space(args.project)).id);
  const { viewer, teamId } = await access.team();
  return tagsOfMember(db, viewer.userId, teamId);
}

async function updateSpacePosition(
  _: unknown,
  args: { project: string; position: number },
  { db, access, events }: ServiceContext,
) {
  const space = await access.space(args.project);
  const userId = (await access.viewer()).userId;
  const changed = await setSpacePosition(db, space.id, userId, args.position);
  // The order is the caller's own: only their other tabs need the new position.
  if (changed) {
    events.publish("project", userId, {
      projectId: space.id,
      teamId: space.teamId,
      removed: [],
    });
  }
  return changed;
}

export const spaceTreeResolvers: RootResolvers = {
  Query: { getTags },
  Mutation: { updateSpacePosition },
};
