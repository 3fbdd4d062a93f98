import type { Db } from "../../db/open.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";
import type { ProjectRecord } from "../records.js";
import { spaceMembers } from "../users/users.js";
import { letterOf, spacesOfMember } from "./spaces.js";

/**
 * Announces a changed space to its members and to anyone just removed from it
 * (their client moves them away from it); call after the write committed.
 */
export function publishSpaceChange(
  db: Db,
  events: ServicePubSub,
  change: {
    projectId: string;
    teamId: string;
    removed?: readonly string[];
    gone?: { name: string };
  },
): void {
  const removed = change.removed ?? [];
  const teamId = change.teamId;
  const members = db
    .prepare("SELECT user_id FROM project_members WHERE project_id = ?")
    .pluck()
    .all(change.projectId) as string[];
  const payload = { projectId: change.projectId, teamId, removed, gone: change.gone };
  for (const userId of new Set([...members, ...removed]))
    events.publish("project", userId, payload);
}

/** The team a user currently works in, if they are still an active member of it. */
export function currentTeamOf(db: Db, userId: string): string | null {
  return (
    (db
      .prepare(
        `SELECT tm.team_id FROM users u JOIN team_members tm ON tm.team_id = u.current_team_id
           AND tm.user_id = u.id AND tm.status = 'active'
         WHERE u.id = ?`,
      )
      .pluck()
      .get(userId) as string | undefined) ?? null
  );
}

export function isSpaceMember(db: Db, projectId: string, userId: string): boolean {
  return (
    db
      .prepare("SELECT 1 FROM project_members WHERE project_id = ? AND user_id = ?")
      .get(projectId, userId) !== undefined
  );
}

/**
 * The space as a user sees it: a member gets their own record (position,
 * unread); someone removed from it sees it without those, with the members
 * that remain; a deleted space is announced with no members.
 */
export function spaceAsSeenBy(
  db: Db,
  userId: string,
  event: { projectId: string; gone?: { name: string } },
): ProjectRecord | null {
  const row = db
    .prepare(
      `SELECT id, team_id AS teamId, name, logo, color, is_personal AS isPersonal,
         created_at AS createdAt, updated_at AS updatedAt FROM projects WHERE id = ?`,
    )
    .get(event.projectId) as
    (Omit<ProjectRecord, "isPersonal"> & { teamId: string; isPersonal: number }) | undefined;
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
  if (isSpaceMember(db, event.projectId, userId)) {
    const own = spacesOfMember(db, userId, row.teamId).find((space) => space.id === row.id);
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
    users: spaceMembers(db, row.id),
  };
}
