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

function getTeam(_: unknown, _args: Record<string, never>, { db, access }: ServiceContext) {
  return teamRecord(db, access.team().teamId);
}

function getTeams(_: unknown, _args: Record<string, never>, { db, access }: ServiceContext) {
  return teamsOfUser(db, access.viewer().userId);
}

function getTeamData(
  _: unknown,
  args: { file?: string | null; doc?: string | null; meetingroom?: string | null },
  { db, access }: ServiceContext,
) {
  const owner = args.file
    ? ownerOfFile(db, args.file)
    : args.doc
      ? ownerOfDoc(db, args.doc)
      : args.meetingroom
        ? ownerOfMeetingroom(db, args.meetingroom)
        : null;
  const teamId = access.sharedItemTeam(owner);
  return teamId ? teamFace(db, teamId) : null;
}

export const teamResolvers: RootResolvers = {
  Query: { getTeam, getTeams, getTeamData },
};
