import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { Messages, ServiceError } from "../errors.js";
import { normalizeEmail } from "../domain/accounts/accounts.js";
import { inviteToSpace } from "../domain/invitations/invitations.js";
import {
  editSpace,
  isInSpace,
  isPersonalSpace,
  leaveSpace,
  type SpaceEdit,
} from "../domain/spaces/space-edit.js";
import {
  currentTeamOf,
  isSpaceMember,
  publishSpaceChange,
  spaceAsSeenBy,
} from "../domain/spaces/space-events.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import type { RootResolvers } from "./types.js";

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

async function ediProject(
  _: unknown,
  args: SpaceEdit & { id: string; newusers?: readonly ({ email: string } | null)[] | null },
  { db, access, events, links }: ServiceContext,
) {
  const viewer = await access.viewer();
  const space = await access.space(args.id);
  const { id, newusers, ...edit } = args;
  const emails = [
    ...new Set(
      (newusers ?? []).flatMap((person) => (person ? [normalizeEmail(person.email)] : [])),
    ),
  ];
  if (emails.some((email) => !EMAIL.test(email))) throw new ServiceError(Messages.emailInvalid);
  if (emails.length > 0 && (await isPersonalSpace(db, id))) {
    throw new ServiceError("A personal space cannot be shared");
  }
  const { removed } = await editSpace(db, space.id, edit);
  for (const email of emails) {
    if (!(await isInSpace(db, space.id, email))) {
      await inviteToSpace(db, links, { projectId: space.id, email, invitedBy: viewer.userId });
    }
  }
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

export const spaceEditResolvers: RootResolvers = {
  Mutation: { ediProject, delProject },
  Subscription: { subProject },
};
