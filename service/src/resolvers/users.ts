import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import { isActiveMember } from "../domain/teams/teams.js";
import { accountOf, recordFirstVisit } from "../domain/users/account.js";
import { publishUserChange } from "../domain/users/events.js";
import { editProfile, setLanguage, type ProfileChanges } from "../domain/users/profile.js";
import { saveSetting } from "../domain/users/settings.js";
import { memberUser, pendingUserBasic, spaceMembers, teamMembers } from "../domain/users/users.js";
import { notFound } from "../errors.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import type { RootResolvers } from "./types.js";

async function getUser(_: unknown, _args: Record<string, never>, { db, access }: ServiceContext) {
  const { userId } = await access.viewer();
  const account = await accountOf(db, userId);
  if (account?.logged === false) await recordFirstVisit(db, userId);
  return account;
}

async function getUsers(
  _: unknown,
  args: { project?: string | null; task?: string | null; auth?: boolean | null },
  { db, access }: ServiceContext,
) {
  const confirmedOnly = args.auth === true;
  if (args.project) return spaceMembers(db, (await access.space(args.project)).id, confirmedOnly);
  if (args.task) return spaceMembers(db, (await access.spaceOfTask(args.task)).id, confirmedOnly);
  return teamMembers(db, (await access.team()).teamId, confirmedOnly);
}

async function getUserBasic(_: unknown, args: { id: string }, { db, access }: ServiceContext) {
  const viewer = await access.optionalViewer();
  if (viewer?.userId === args.id) {
    const self = await memberUser(db, args.id);
    return self && { id: self.id, email: self.email };
  }
  return pendingUserBasic(db, args.id);
}

async function setSetting(
  _: unknown,
  args: { id?: string | null; name: string; active: boolean },
  { db, access, events }: ServiceContext,
) {
  const { userId } = await access.viewer();
  const setting = await saveSetting(db, userId, args);
  await publishUserChange(db, events, userId);
  return setting;
}

/** Users change only themselves: another id reads as an unknown user. */
async function self(context: ServiceContext, id: string): Promise<string> {
  const { userId } = await context.access.viewer();
  if (id !== userId) throw notFound("User");
  return userId;
}

async function ediUser(
  _: unknown,
  args: ProfileChanges & { id: string; project?: string | null },
  context: ServiceContext,
) {
  const userId = await self(context, args.id);
  await editProfile(context.db, userId, args);
  await publishUserChange(context.db, context.events, userId);
  return accountOf(context.db, userId);
}

async function ediUserLanguage(
  _: unknown,
  args: { id: string; language?: string | null },
  context: ServiceContext,
) {
  const userId = await self(context, args.id);
  if (args.language != null) await setLanguage(context.db, userId, args.language);
  await publishUserChange(context.db, context.events, userId);
  return accountOf(context.db, userId);
}

type UserEvent = ServiceEvents["user"];

const subUser = {
  async subscribe(_: unknown, args: { team: string }, { db, access, events }: ServiceContext) {
    const viewer = await access.viewer();
    const teamId = await access.memberTeam(args.team);
    // Re-checked per event: the subscriber may have signed out or left the
    // team, and the changed user may no longer be in it.
    return events.subscribe(
      "user",
      teamId,
      async (event) =>
        (await sessionAlive(db, viewer.sessionId)) &&
        (await isActiveMember(db, teamId, viewer.userId)) &&
        (await isActiveMember(db, teamId, event.userId)),
    );
  },
  async resolve(event: UserEvent, _args: { team: string }, { db, access }: ServiceContext) {
    // Users see their own full record; of others, what a teammate may see.
    return event.userId === (await access.viewer()).userId
      ? accountOf(db, event.userId)
      : memberUser(db, event.userId);
  },
};

export const userResolvers: RootResolvers = {
  Query: { getUser, getUsers, getUserBasic },
  Mutation: { setSetting, ediUser, ediUserLanguage },
  Subscription: { subUser },
};
