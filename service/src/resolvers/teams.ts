import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { inTransaction, type Db } from "../db/database.js";
import { inviteToTeam } from "../domain/invitations/team-invitations.js";
import { membersWorkingIn, publishTeamChange } from "../domain/teams/events.js";
import {
  LAST_TEAM_MESSAGE,
  activeTeamCount,
  belongsToTeam,
  createTeam,
  removeFromTeam,
} from "../domain/teams/membership.js";
import {
  saveOnboarding,
  teamName,
  updateTeamFields,
  type OnboardingInput,
  type TeamChanges,
} from "../domain/teams/team-writes.js";
import {
  ownerOfDoc,
  ownerOfFile,
  ownerOfMeetingroom,
  teamFace,
  teamRecord,
  teamsOfUser,
} from "../domain/teams/teams.js";
import { switchCurrentTeam } from "../domain/users/current-team.js";
import { ServiceError, notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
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

const CANNOT_REMOVE_SELF = "You cannot remove yourself.";

/**
 * Another member or invitee leaves the team at a member's request. Answers
 * the team the removed user works in now (its members are told after commit).
 */
async function removeMember(
  db: Db,
  viewerId: string,
  teamId: string,
  userId: string,
): Promise<string | null> {
  if (userId === viewerId) throw new ServiceError(CANNOT_REMOVE_SELF);
  if (!(await belongsToTeam(db, teamId, userId))) throw notFound("User");
  return removeFromTeam(db, teamId, userId);
}

/** Tells the members of each team named (once each) that it changed. */
async function publishAll(context: ServiceContext, teams: (string | null)[]) {
  for (const teamId of new Set(teams)) {
    if (teamId) await publishTeamChange(context.db, context.events, teamId);
  }
}

async function setTeam(
  _: unknown,
  args: { name?: string | null; logo?: string | null },
  context: ServiceContext,
) {
  const { userId } = await context.access.viewer();
  const teamId = await createTeam(context.db, {
    name: teamName(args.name),
    logo: args.logo || null,
    creatorId: userId,
  });
  const before = await switchCurrentTeam(context.db, userId, teamId);
  await publishAll(context, [teamId, before]);
  return teamRecord(context.db, teamId);
}

async function updateTeam(
  _: unknown,
  args: TeamChanges & {
    team: string;
    type?: string | null;
    user?: string | null;
    kick?: string | null;
  },
  context: ServiceContext,
) {
  const { access, db, events } = context;
  const teamId = await access.memberTeam(args.team);
  const { userId } = await access.viewer();
  if (args.user && args.user !== userId) {
    throw new ServiceError("You can only change your own current team", "FORBIDDEN");
  }
  const kick = args.kick;
  const others = await inTransaction(db, async (db) => {
    await updateTeamFields(db, teamId, args);
    const kickedTo = kick ? await removeMember(db, userId, teamId, kick) : null;
    const before = args.user ? await switchCurrentTeam(db, userId, teamId) : null;
    return [kickedTo, before];
  });
  await publishTeamChange(db, events, teamId, kick ? [kick] : []);
  // The removed user's new team and the caller's previous one changed too.
  await publishAll(context, others);
  return teamRecord(db, teamId);
}

async function leaveTeam(_: unknown, args: { team: string }, context: ServiceContext) {
  const { access, db, events } = context;
  const teamId = await access.memberTeam(args.team);
  const { userId } = await access.viewer();
  const nowIn = await inTransaction(db, async (db) => {
    if ((await activeTeamCount(db, userId)) <= 1) throw new ServiceError(LAST_TEAM_MESSAGE);
    return removeFromTeam(db, teamId, userId);
  });
  await publishTeamChange(db, events, teamId, [userId]);
  await publishAll(context, [nowIn]);
  return teamRecord(db, teamId);
}

async function removeUserTeam(
  _: unknown,
  args: { user: string; team: string },
  context: ServiceContext,
) {
  const teamId = await context.access.memberTeam(args.team);
  const { userId } = await context.access.viewer();
  const nowIn = await removeMember(context.db, userId, teamId, args.user);
  await publishTeamChange(context.db, context.events, teamId, [args.user]);
  await publishAll(context, [nowIn]);
  return teamRecord(context.db, teamId);
}

async function addUserTeam(
  _: unknown,
  args: { text?: string | null; email?: string | null; id?: string | null },
  context: ServiceContext,
) {
  const { viewer, teamId } = await context.access.team();
  await inviteToTeam(context.db, context.links, {
    teamId,
    email: args.email,
    userId: args.id,
    note: args.text,
    invitedBy: viewer.userId,
  });
  await publishTeamChange(context.db, context.events, teamId);
  return teamRecord(context.db, teamId);
}

async function configureWorkspace(
  _: unknown,
  args: { team: string; onboarding: OnboardingInput },
  context: ServiceContext,
) {
  const teamId = await context.access.memberTeam(args.team);
  await saveOnboarding(context.db, teamId, args.onboarding);
  await publishTeamChange(context.db, context.events, teamId);
  return teamRecord(context.db, teamId);
}

type TeamEvent = ServiceEvents["team"];

const subTeam = {
  async subscribe(_: unknown, args: { user: string }, { db, access, events }: ServiceContext) {
    const viewer = await access.viewer();
    // Each user hears only of their own teams.
    if (args.user !== viewer.userId) throw notFound("User");
    return events.subscribe(
      "team",
      viewer.userId,
      async (event) =>
        (await sessionAlive(db, viewer.sessionId)) &&
        (event.removed.includes(viewer.userId) ||
          (await belongsToTeam(db, event.teamId, viewer.userId))),
    );
  },
  async resolve(event: TeamEvent, _args: { user: string }, { db, access }: ServiceContext) {
    const team = await teamRecord(db, event.teamId);
    if (!team) return null;
    if (!(await belongsToTeam(db, event.teamId, (await access.viewer()).userId))) {
      // Someone taken out learns only that the team is gone from their list.
      return {
        id: team.id,
        name: team.name,
        logo: team.logo,
        url: team.url,
        users: [],
        invited: [],
      };
    }
    // `users` names who works in the team now, so a client can tell when its
    // own user's current team was switched elsewhere.
    return { ...team, users: await membersWorkingIn(db, event.teamId) };
  },
};

export const teamResolvers: RootResolvers = {
  Query: { getTeam, getTeams, getTeamData },
  Mutation: {
    setTeam,
    updateTeam,
    leaveTeam,
    removeUserTeam,
    addUserTeam,
    configureWorkspace,
  },
  Subscription: { subTeam },
};
