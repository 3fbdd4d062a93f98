import type { ServiceContext } from "../context.js";
import { accountOf } from "../domain/users/account.js";
import { publishUserChange } from "../domain/users/events.js";
import { editProfile, setLanguage, type ProfileChanges } from "../domain/users/profile.js";
import { notFound } from "../errors.js";
import type { RootResolvers } from "./types.js";

/** Users change only themselves: another id reads as an unknown user. */
function self(context: ServiceContext, id: string): string {
  const { userId } = context.access.viewer();
  if (id !== userId) throw notFound("User");
  return userId;
}

async function ediUser(
  _: unknown,
  args: ProfileChanges & { id: string; project?: string | null },
  context: ServiceContext,
) {
  const userId = self(context, args.id);
  await editProfile(context.db, userId, args);
  publishUserChange(context.db, context.events, userId);
  return accountOf(context.db, userId);
}

function ediUserLanguage(
  _: unknown,
  args: { id: string; language?: string | null },
  context: ServiceContext,
) {
  const userId = self(context, args.id);
  if (args.language != null) setLanguage(context.db, userId, args.language);
  publishUserChange(context.db, context.events, userId);
  return accountOf(context.db, userId);
}

export const profileResolvers: RootResolvers = {
  Mutation: { ediUser, ediUserLanguage },
};
