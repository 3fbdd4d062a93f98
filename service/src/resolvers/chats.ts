import type { ServiceContext } from "../context.js";
import { createRoom, roomOfTeam, roomsOfTeam } from "../domain/chats/meetingrooms.js";
import { privatsOfMember } from "../domain/chats/privats.js";
import { notFound } from "../errors.js";
import type { RootResolvers } from "./types.js";

function getPrivats(_: unknown, _args: Record<string, never>, { db, access }: ServiceContext) {
  const { viewer, teamId } = access.team();
  return privatsOfMember(db, viewer.userId, teamId);
}

function getMeetingrooms(_: unknown, _args: Record<string, never>, { db, access }: ServiceContext) {
  const { viewer, teamId } = access.team();
  return roomsOfTeam(db, teamId, viewer.userId);
}

function getMeetingroom(_: unknown, args: { meetingroom: string }, { db, access }: ServiceContext) {
  const { viewer, teamId } = access.team();
  const room = roomOfTeam(db, args.meetingroom, teamId, viewer.userId);
  if (!room) throw notFound("Meetingroom");
  return room;
}

function initiateMeetingroom(
  _: unknown,
  args: { id: string; project: string },
  { db, access }: ServiceContext,
) {
  const { userId } = access.viewer();
  const space = access.space(args.project);
  createRoom(db, { id: args.id, teamId: space.teamId, authorId: userId });
  return roomOfTeam(db, args.id, space.teamId, userId);
}

export const chatResolvers: RootResolvers = {
  Query: { getPrivats, getMeetingrooms, getMeetingroom },
  Mutation: { initiateMeetingroom },
};
