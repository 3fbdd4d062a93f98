import type { Db } from "../../db/open.js";
import type { PrivatRecord, UserRecord } from "../records.js";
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

// Activity entries neither move a chat's last message nor count as unread.
const PRIVAT_SELECT = `SELECT c.id, c.name, c.logo, c.inactive, pm.updated,
    c.created_at AS createdAt,
    (SELECT MAX(m.created_at) FROM messages m
       WHERE m.privat_id = c.id AND m.deleted = 0
         AND m.type NOT IN ('Activity', 'videoactivity')) AS lastMessage,
    (SELECT COUNT(*) FROM messages m
       WHERE m.privat_id = c.id AND m.deleted = 0
         AND m.type NOT IN ('Activity', 'videoactivity')
         AND (m.author_id IS NULL OR m.author_id <> @user)
         AND (pm.updated IS NULL OR m.created_at > pm.updated)) AS unread
  FROM privat_members pm JOIN privats c ON c.id = pm.privat_id`;

/** An unnamed conversation is called after the other people in it. */
function nameFor(stored: string | null, users: UserRecord[], viewerId: string): string {
  if (stored && stored.trim() !== "") return stored;
  const others = users.filter((user) => user.id !== viewerId);
  const fullName = (user: UserRecord) => `${user.firstname ?? ""} ${user.lastname ?? ""}`.trim();
  return (others.length > 0 ? others : users).map(fullName).join(", ");
}

function toRecord(db: Db, row: PrivatRow, viewerId: string): PrivatRecord {
  const users = privatMembers(db, row.id);
  return {
    id: row.id,
    name: nameFor(row.name, users, viewerId),
    logo: row.logo,
    inactive: row.inactive === 1,
    updated: row.updated,
    unread: row.unread,
    lastMessage: row.lastMessage,
    createdAt: row.createdAt,
    users,
  };
}

/** The user's private chats in a team, most recently active first. */
export function privatsOfMember(db: Db, userId: string, teamId: string): PrivatRecord[] {
  const rows = db
    .prepare(
      `${PRIVAT_SELECT} WHERE pm.user_id = @user AND c.team_id = @team
       ORDER BY COALESCE(lastMessage, c.created_at) DESC, c.id`,
    )
    .all({ user: userId, team: teamId }) as PrivatRow[];
  return rows.map((row) => toRecord(db, row, userId));
}

/** One private chat as a member sees it (own unread count), or null for a non-member. */
export function privatOfMember(db: Db, privatId: string, userId: string): PrivatRecord | null {
  const row = db
    .prepare(`${PRIVAT_SELECT} WHERE pm.user_id = @user AND c.id = @privat`)
    .get({ user: userId, privat: privatId }) as PrivatRow | undefined;
  return row ? toRecord(db, row, userId) : null;
}
