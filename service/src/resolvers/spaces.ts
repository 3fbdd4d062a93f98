import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { inTransaction } from "../db/database.js";
import { accountById } from "../domain/accounts/accounts.js";
import { joinInvitedSpace } from "../domain/invitations/invitations.js";
import {
  inviteAddressesToSpace,
  inviteeAddresses,
} from "../domain/invitations/space-invitations.js";
import { publishSpaceChange } from "../domain/spaces/events.js";
import { isSpaceMember, memberSpace } from "../domain/spaces/membership.js";
import { createSharedSpace } from "../domain/spaces/shared-spaces.js";
import {
  editSpace,
  leaveSpace,
  setSpacePosition,
  type SpaceEdit,
} from "../domain/spaces/space-writes.js";
import { spaceAsSeenBy, spaceBasic, spacesOfMember } from "../domain/spaces/spaces.js";
import { currentTeamOf, setCurrentTeam } from "../domain/users/current-team.js";
import { Messages, ServiceError, notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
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

async function joinProject(_: unknown, args: { project: string }, context: ServiceContext) {
  const { db, access } = context;
  const viewer = await access.viewer();
  const account = await accountById(db, viewer.userId);
  if (!account) throw notFound("Project");
  const joined = !(await memberSpace(db, args.project, account.id));
  if (joined) await joinInvitedSpace(db, account, args.project);
  const space = await memberSpace(db, args.project, account.id);
  if (!space) throw notFound("Project");
  await setCurrentTeam(db, account.id, space.teamId);
  // The space's members see the newcomer in its member list.
  if (joined) {
    await publishSpaceChange(db, context.events, { projectId: space.id, teamId: space.teamId });
  }
  return (await spaceBasic(db, args.project)) ?? { id: space.id };
}

type Invitees = readonly ({ email: string } | null)[] | null;

async function setProject(
  _: unknown,
  args: {
    name: string;
    description?: string | null;
    users?: readonly string[] | null;
    newusers?: Invitees;
    logo?: string | null;
    color?: string | null;
    type?: string | null;
  },
  { db, access, events, links }: ServiceContext,
) {
  const { viewer, teamId } = await access.team();
  const { newusers, ...fields } = args;
  const projectId = await createSharedSpace(db, links, {
    ...fields,
    teamId,
    creatorId: viewer.userId,
    emails: inviteeAddresses(newusers),
  });
  // Every member's sidebar shows it at once, at their own position.
  await publishSpaceChange(db, events, { projectId, teamId });
  return spaceAsSeenBy(db, viewer.userId, { projectId });
}

async function ediProject(
  _: unknown,
  args: SpaceEdit & { id: string; newusers?: Invitees },
  { db, access, events, links }: ServiceContext,
) {
  const viewer = await access.viewer();
  const space = await access.space(args.id);
  const { id: _id, newusers, ...edit } = args;
  const emails = inviteeAddresses(newusers);
  if (emails.length > 0 && space.isPersonal) {
    throw new ServiceError(Messages.personalSpaceShared);
  }
  const { removed } = await inTransaction(db, async (db) => {
    const changed = await editSpace(db, space.id, edit);
    await inviteAddressesToSpace(db, links, {
      projectId: space.id,
      emails,
      invitedBy: viewer.userId,
    });
    return changed;
  });
  await publishSpaceChange(db, events, { projectId: space.id, teamId: space.teamId, removed });
  return spaceAsSeenBy(db, viewer.userId, { projectId: space.id });
}

async function delProject(
  _: unknown,
  args: { project: string },
  { db, access, events }: ServiceContext,
) {
  const viewer = await access.viewer();
  const space = await access.space(args.project);
  const { deleted, name } = await leaveSpace(db, space.id, viewer.userId);
  await publishSpaceChange(db, events, {
    projectId: space.id,
    teamId: space.teamId,
    removed: [viewer.userId],
    gone: deleted ? { name } : undefined,
  });
  return { id: space.id };
}

async function updateSpacePosition(
  _: unknown,
  args: { project: string; position: number },
  { db, access, events }: ServiceContext,
) {
  const space = await access.space(args.project);
  const userId = (await access.viewer()).userId;
  const changed = await setSpacePosition(db, space.id, userId, args.position);
  // The order is the caller's own: only their other tabs need the new positions.
  for (const projectId of changed) {
    events.publish("project", userId, { projectId, teamId: space.teamId, removed: [] });
  }
  return changed.length > 0;
}

type SpaceEvent = ServiceEvents["project"];

const subProject = {
  async subscribe(
    _: unknown,
    _args: Record<string, never>,
    { db, access, events }: ServiceContext,
  ) {
    const viewer = await access.viewer();
    // Re-checked per event: the subscriber may have signed out, switched team
    // or left the space meanwhile; only the event that removed them still
    // reaches them. Spaces of other teams stay out of the current team's list.
    return events.subscribe(
      "project",
      viewer.userId,
      async (event) =>
        (await sessionAlive(db, viewer.sessionId)) &&
        (await currentTeamOf(db, viewer.userId)) === event.teamId &&
        (event.removed.includes(viewer.userId) ||
          (await isSpaceMember(db, event.projectId, viewer.userId))),
    );
  },
  async resolve(event: SpaceEvent, _args: Record<string, never>, { db, access }: ServiceContext) {
    return spaceAsSeenBy(db, (await access.viewer()).userId, event);
  },
};

export const spaceResolvers: RootResolvers = {
  Query: { getProjects, getProjectBasic },
  Mutation: { setProject, joinProject, ediProject, delProject, updateSpacePosition },
  Subscription: { subProject },
};
