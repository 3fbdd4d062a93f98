import type { Db } from "../../db/open.js";
import type { PrivatRecord } from "../records.js";
import { privatMembers } from "../users/users.js";

interface PrivatRow {
  id: string;
  name: string | null;
  logo: string | null;
  inactive: number;
  updated: string | null;
  unread: number;
  lastMessage: string | null;
  createdAt: string;
}

/** The user's private chats in a team, most recently active first. */
export function privatsOfMember(db: Db, userId: string, teamId: string): PrivatRecord[] {
  const rows = db
    .prepare(
      `SELECT c.id, c.name, c.logo, c.inactive, pm.updated, c.created_at AS createdAt,
         (SELECT MAX(m.created_at) FROM messages m
            WHERE m.privat_id = c.id AND m.deleted = 0) AS lastMessage,
         (SELECT COUNT(*) FROM messages m
            WHERE m.privat_id = c.id AND m.deleted = 0
              AND (m.author_id IS NULL OR m.author_id <> @user)
              AND (pm.updated IS NULL OR m.created_at > pm.updated)) AS unread
       FROM privat_members pm JOIN privats c ON c.id = pm.privat_id
       WHERE pm.user_id = @user AND c.team_id = @team
       ORDER BY COALESCE(lastMessage, c.created_at) DESC, c.id`,
    )
    .all({ user: userId, team: teamId }) as PrivatRow[];
  return rows.map((row) => ({
    id: row.id,
    name: row.name,
    logo: row.logo,
    inactive: row.inactive === 1,
    updated: row.updated,
    unread: row.unread,
    lastMessage: row.lastMessage,
    createdAt: row.createdAt,
    users: privatMembers(db, row.id),
  }));
}
