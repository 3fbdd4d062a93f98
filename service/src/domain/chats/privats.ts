import { sql, type RawBuilder } from "kysely";
import type { Db } from "../../db/database.js";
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
// Wrapped so that the order can name the computed last message.
const privatSelect = (userId: string): RawBuilder<unknown> => sql`SELECT * FROM (
    SELECT c.id, c.name, c.logo, c.inactive, c.team_id, pm.user_id, pm.updated,
      c.created_at AS "createdAt",
      (SELECT MAX(m.created_at) FROM messages m
         WHERE m.privat_id = c.id AND m.deleted = 0
           AND m.type NOT IN ('Activity', 'videoactivity')) AS "lastMessage",
      (SELECT COUNT(*) FROM messages m
         WHERE m.privat_id = c.id AND m.deleted = 0
           AND m.type NOT IN ('Activity', 'videoactivity')
           AND (m.author_id IS NULL OR m.author_id <> ${userId})
           AND (pm.updated IS NULL OR m.created_at > pm.updated)) AS unread
    FROM privat_members pm JOIN privats c ON c.id = pm.privat_id
    WHERE pm.user_id = ${userId}
  ) AS chat`;

/** An unnamed conversation is called after the other people in it. */
function nameFor(stored: string | null, users: UserRecord[], viewerId: string): string {
  if (stored && stored.trim() !== "") return stored;
  const others = users.filter((user) => user.id !== viewerId);
  const fullName = (user: UserRecord) => `${user.firstname ?? ""} ${user.lastname ?? ""}`.trim();
  return (others.length > 0 ? others : users).map(fullName).join(", ");
}

async function toRecord(db: Db, row: PrivatRow, viewerId: string): Promise<PrivatRecord> {
  const users = await privatMembers(db, row.id);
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
export async function privatsOfMember(
  db: Db,
  userId: string,
  teamId: string,
): Promise<PrivatRecord[]> {
  const { rows } = await sql<PrivatRow>`${privatSelect(userId)}
    WHERE chat.team_id = ${teamId}
    ORDER BY COALESCE(chat."lastMessage", chat."createdAt") DESC, chat.id`.execute(db);
  return Promise.all(rows.map((row) => toRecord(db, row, userId)));
}

/** One private chat as a member sees it (own unread count), or null for a non-member. */
export async function privatOfMember(
  db: Db,
  privatId: string,
  userId: string,
): Promise<PrivatRecord | null> {
  const [row] = (
    await sql<PrivatRow>`${privatSelect(userId)} WHERE chat.id = ${privatId}`.execute(db)
  ).rows;
  return row ? toRecord(db, row, userId) : null;
}

/** Whether the user is in the private chat and the chat is in the given team. */
export async function inPrivat(
  db: Db,
  privatId: string,
  userId: string,
  teamId: string,
): Promise<boolean> {
  const row = await db
    .selectFrom("privats as c")
    .innerJoin("privat_members as pm", "pm.privat_id", "c.id")
    .select("c.id")
    .where("c.id", "=", privatId)
    .where("pm.user_id", "=", userId)
    .where("c.team_id", "=", teamId)
    .executeTakeFirst();
  return row !== undefined;
}
