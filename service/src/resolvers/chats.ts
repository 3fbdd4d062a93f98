import type { ServiceContext } from "../context.js";
import { roomOfTeam, roomsOfTeam } from "../domain/chats/meetingrooms.js";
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

export const chatResolvers: RootResolvers = {
  Query: { getPrivats, getMeetingrooms, getMeetingroom },
};
