import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { membersWorkingIn, publishTeamChange } from "../domain/teams/events.js";
import {
  LAST_TEAM_MESSAGE,
  activeTeamCount,
  belongsToTeam,
  createTeam,
  removeFromTeam,
  switchCurrentTeam,
} from "../domain/teams/membership.js";
import { inviteToTeam } from "../domain/teams/team-invitations.js";
import {
  saveOnboarding,
  teamName,
  updateTeamFields,
  type OnboardingInput,
  type TeamChanges,
} from "../domain/teams/team-writes.js";
import { teamRecord } from "../domain/teams/teams.js";
import { ServiceError, notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import type { RootResolvers } from "./types.js";

const CANNOT_REMOVE_SELF = "You cannot remove yourself.";

/**
 * Another member or invitee leaves the team at a member's request. Answers
 * the team the removed user works in now (its members are told after commit).
 */
function removeMember(context: ServiceContext, teamId: string, userId: string): string | null {
  if (userId === context.access.viewer().userId) throw new ServiceError(CANNOT_REMOVE_SELF);
  if (!belongsToTeam(context.db, teamId, userId)) throw notFound("User");
  return removeFromTeam(context.db, teamId, userId);
}

/** Tells the members of each team named (once each) that it changed. */
function publishAll(context: ServiceContext, teams: (string | null)[]) {
  for (const teamId of new Set(teams)) {
    if (teamId) publishTeamChange(context.db, context.events, teamId);
  }
}

function setTeam(
  _: unknown,
  args: { name?: string | null; logo?: string | null },
  context: ServiceContext,
) {
  const { userId } = context.access.viewer();
  const teamId = createTeam(context.db, {
    name: teamName(args.name),
    logo: args.logo || null,
    creatorId: userId,
  });
  const before = switchCurrentTeam(context.db, userId, teamId);
  publishAll(context, [teamId, before]);
  return teamRecord(context.db, teamId);
}

function updateTeam(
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
  const teamId = access.memberTeam(args.team);
  const { userId } = access.viewer();
  if (args.user && args.user !== userId) {
    throw new ServiceError("You can only change your own current team", "FORBIDDEN");
  }
  const others = db.transaction(() => {
    updateTeamFields(db, teamId, args);
    const kickedTo = args.kick ? removeMember(context, teamId, args.kick) : null;
    const before = args.user ? switchCurrentTeam(db, userId, teamId) : null;
    return [kickedTo, before];
  })();
  publishTeamChange(db, events, teamId, args.kick ? [args.kick] : []);
  // The removed user's new team and the caller's previous one changed too.
  publishAll(context, others);
  return teamRecord(db, teamId);
}

function leaveTeam(_: unknown, args: { team: string }, context: ServiceContext) {
  const { access, db, events } = context;
  const teamId = access.memberTeam(args.team);
  const { userId } = access.viewer();
  const nowIn = db.transaction(() => {
    if (activeTeamCount(db, userId) <= 1) throw new ServiceError(LAST_TEAM_MESSAGE);
    return removeFromTeam(db, teamId, userId);
  })();
  publishTeamChange(db, events, teamId, [userId]);
  publishAll(context, [nowIn]);
  return teamRecord(db, teamId);
}

function removeUserTeam(_: unknown, args: { user: string; team: string }, context: ServiceContext) {
  const teamId = context.access.memberTeam(args.team);
  const nowIn = removeMember(context, teamId, args.user);
  publishTeamChange(context.db, context.events, teamId, [args.user]);
  publishAll(context, [nowIn]);
  return teamRecord(context.db, teamId);
}

function addUserTeam(
  _: unknown,
  args: { text?: string | null; email?: string | null; id?: string | null },
  context: ServiceContext,
) {
  const { viewer, teamId } = context.access.team();
  inviteToTeam(context.db, context.links, {
    teamId,
    email: args.email,
    userId: args.id,
    note: args.text,
    invitedBy: viewer.userId,
  });
  publishTeamChange(context.db, context.events, teamId);
  return teamRecord(context.db, teamId);
}

function configureWorkspace(
  _: unknown,
  args: { team: string; onboarding: OnboardingInput },
  context: ServiceContext,
) {
  const teamId = context.access.memberTeam(args.team);
  saveOnboarding(context.db, teamId, args.onboarding);
  publishTeamChange(context.db, context.events, teamId);
  return teamRecord(context.db, teamId);
}

type TeamEvent = ServiceEvents["team"];

const subTeam = {
  subscribe(_: unknown, args: { user: string }, { db, access, events }: ServiceContext) {
    const viewer = access.viewer();
    // Each user hears only of their own teams.
    if (args.user !== viewer.userId) throw notFound("User");
    return events.subscribe(
      "team",
      viewer.userId,
      (event) =>
        sessionAlive(db, viewer.sessionId) &&
        (event.removed.includes(viewer.userId) || belongsToTeam(db, event.teamId, viewer.userId)),
    );
  },
  resolve(event: TeamEvent, _args: { user: string }, { db, access }: ServiceContext) {
    const team = teamRecord(db, event.teamId);
    if (!team) return null;
    if (!belongsToTeam(db, event.teamId, access.viewer().userId)) {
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
    return { ...team, users: membersWorkingIn(db, event.teamId) };
  },
};

export const teamChangeResolvers: RootResolvers = {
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
