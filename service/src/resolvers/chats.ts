import type { ServiceContext } from "../context.js";
import { createRoom, roomOfTeam, roomsOfTeam } from "../domain/chats/meetingrooms.js";
import { privatsOfMember } from "../domain/chats/privats.js";
import { notFound } from "../errors.js";
import type { RootResolvers } from "./types.js";

async function getPrivats(
  _: unknown,
  _args: Record<string, never>,
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  return privatsOfMember(db, viewer.userId, teamId);
}

async function getMeetingrooms(
  _: unknown,
  _args: Record<string, never>,
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  return roomsOfTeam(db, teamId, viewer.userId);
}

async function getMeetingroom(
  _: unknown,
  args: { meetingroom: string },
  { db, access }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  const room = await roomOfTeam(db, args.meetingroom, teamId, viewer.userId);
  if (!room) throw notFound("Meetingroom");
  return room;
}

async function initiateMeetingroom(
  _: unknown,
  args: { id: string; project: string },
  { db, access }: ServiceContext,
) {
  const { userId } = await access.viewer();
  const space = await access.space(args.project);
  await createRoom(db, { id: args.id, teamId: space.teamId, authorId: userId });
  return roomOfTeam(db, args.id, space.teamId, userId);
}

export const chatResolvers: RootResolvers = {
  Query: { getPrivats, getMeetingrooms, getMeetingroom },
  Mutation: { initiateMeetingroom },
};
