import type { ServiceContext } from "../context.js";
import { accountOf } from "../domain/users/account.js";
import { publishUserChange } from "../domain/users/events.js";
import { editProfile, setLanguage, type ProfileChanges } from "../domain/users/profile.js";
import { notFound } from "../errors.js";
import type { RootResolvers } from "./types.js";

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

export const profileResolvers: RootResolvers = {
  Mutation: { ediUser, ediUserLanguage },
};
