import type { Db } from "../../db/database.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";
import type { ProjectRecord } from "../records.js";
import { spaceMembers } from "../users/users.js";
import { letterOf, spacesOfMember } from "./spaces.js";

/**
 * Announces a changed space to its members and to anyone just removed from it
 * (their client moves them away from it); call after the write committed.
 */
export async function publishSpaceChange(
  db: Db,
  events: ServicePubSub,
  change: {
    projectId: string;
    teamId: string;
    removed?: readonly string[];
    gone?: { name: string };
  },
): Promise<void> {
  const removed = change.removed ?? [];
  const teamId = change.teamId;
  const rows = await db
    .selectFrom("project_members")
    .select("user_id")
    .where("project_id", "=", change.projectId)
    .execute();
  const members = rows.map((row) => row.user_id);
  const payload = { projectId: change.projectId, teamId, removed, gone: change.gone };
  for (const userId of new Set([...members, ...removed]))
    events.publish("project", userId, payload);
}

/** The team a user currently works in, if they are still an active member of it. */
export async function currentTeamOf(db: Db, userId: string): Promise<string | null> {
  const row = await db
    .selectFrom("users as u")
    .innerJoin("team_members as tm", (join) =>
      join
        .onRef("tm.team_id", "=", "u.current_team_id")
        .onRef("tm.user_id", "=", "u.id")
        .on("tm.status", "=", "active"),
    )
    .select("tm.team_id")
    .where("u.id", "=", userId)
    .executeTakeFirst();
  return row?.team_id ?? null;
}

export async function isSpaceMember(db: Db, projectId: string, userId: string): Promise<boolean> {
  const row = await db
    .selectFrom("project_members")
    .select("user_id")
    .where("project_id", "=", projectId)
    .where("user_id", "=", userId)
    .executeTakeFirst();
  return row !== undefined;
}

/**
 * The space as a user sees it: a member gets their own record (position,
 * unread); someone removed from it sees it without those, with the members
 * that remain; a deleted space is announced with no members.
 */
export async function spaceAsSeenBy(
  db: Db,
  userId: string,
  event: { projectId: string; gone?: { name: string } },
): Promise<ProjectRecord | null> {
  const row = await db
    .selectFrom("projects")
    .select([
      "id",
      "team_id as teamId",
      "name",
      "logo",
      "color",
      "is_personal as isPersonal",
      "created_at as createdAt",
      "updated_at as updatedAt",
    ])
    .where("id", "=", event.projectId)
    .executeTakeFirst();
  if (!row) {
    if (!event.gone) return null;
    const name = event.gone.name;
    return {
      id: event.projectId,
      name,
      logo: null,
      color: null,
      letter: letterOf(name),
      users: [],
    };
  }
  if (await isSpaceMember(db, event.projectId, userId)) {
    const own = (await spacesOfMember(db, userId, row.teamId)).find((space) => space.id === row.id);
    if (own) return own;
  }
  const { teamId: _teamId, ...space } = row;
  return {
    ...space,
    isPersonal: space.isPersonal === 1,
    letter: letterOf(space.name),
    position: null,
    unread: 0,
    updated: null,
    lastMessage: null,
    users: await spaceMembers(db, row.id),
  };
}
