import type { ServiceContext } from "../context.js";
import {
  ownerOfDoc,
  ownerOfFile,
  ownerOfMeetingroom,
  teamFace,
  teamRecord,
  teamsOfUser,
} from "../domain/teams/teams.js";
import type { RootResolvers } from "./types.js";

async function getTeam(_: unknown, _args: Record<string, never>, { db, access }: ServiceContext) {
  return teamRecord(db, (await access.team()).teamId);
}

async function getTeams(_: unknown, _args: Record<string, never>, { db, access }: ServiceContext) {
  return teamsOfUser(db, (await access.viewer()).userId);
}

async function getTeamData(
  _: unknown,
  args: { file?: string | null; doc?: string | null; meetingroom?: string | null },
  { db, access }: ServiceContext,
) {
  const owner = args.file
    ? await ownerOfFile(db, args.file)
    : args.doc
      ? await ownerOfDoc(db, args.doc)
      : args.meetingroom
        ? await ownerOfMeetingroom(db, args.meetingroom)
        : null;
  const teamId = await access.sharedItemTeam(owner);
  return teamId ? teamFace(db, teamId) : null;
}

export const teamResolvers: RootResolvers = {
  Query: { getTeam, getTeams, getTeamData },
};
