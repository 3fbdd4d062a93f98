import { sql, type RawBuilder } from "kysely";
import type { Db } from "../../db/database.js";
import { idForCreate, insertNew } from "../ids.js";
import type { MeetingroomRecord } from "../records.js";

interface RoomRow {
  id: string;
  name: string;
  teamId: string;
  authorId: string | null;
  authorFirstname: string | null;
  authorLastname: string | null;
  authorProfileImg: string | null;
  updated: string | null;
  unread: number;
  lastMessage: string | null;
  createdAt: string;
  updatedAt: string;
}

const roomSelect = (userId: string): RawBuilder<unknown> => sql`SELECT r.id, r.name,
    r.team_id AS "teamId", r.author_id AS "authorId",
    a.firstname AS "authorFirstname", a.lastname AS "authorLastname",
    a.profile_img AS "authorProfileImg", rr.updated, r.created_at AS "createdAt",
    r.updated_at AS "updatedAt",
    (SELECT MAX(m.created_at) FROM messages m
       WHERE m.meetingroom_id = r.id AND m.deleted = 0
         AND m.type NOT IN ('Activity', 'videoactivity')) AS "lastMessage",
    (SELECT COUNT(*) FROM messages m
       WHERE m.meetingroom_id = r.id AND m.deleted = 0
         AND m.type NOT IN ('Activity', 'videoactivity')
         AND (m.author_id IS NULL OR m.author_id <> ${userId})
         AND (rr.updated IS NULL OR m.created_at > rr.updated)) AS unread
  FROM meetingrooms r
  LEFT JOIN users a ON a.id = r.author_id
  LEFT JOIN meetingroom_reads rr ON rr.meetingroom_id = r.id AND rr.user_id = ${userId}`;

function toRecord(row: RoomRow): MeetingroomRecord {
  return {
    id: row.id,
    name: row.name,
    author: row.authorId
      ? {
          id: row.authorId,
          firstname: row.authorFirstname ?? "",
          lastname: row.authorLastname ?? "",
          profileImg: row.authorProfileImg,
        }
      : null,
    team: { id: row.teamId },
    lastMessage: row.lastMessage,
    updated: row.updated,
    unread: row.unread,
    createdAt: row.createdAt,
    updatedAt: row.updatedAt,
  };
}

/** The meeting rooms of a team, as the given user sees them (own unread counts). */
export async function roomsOfTeam(
  db: Db,
  teamId: string,
  userId: string,
): Promise<MeetingroomRecord[]> {
  const { rows } = await sql<RoomRow>`${roomSelect(userId)}
    WHERE r.team_id = ${teamId} ORDER BY r.created_at, r.id`.execute(db);
  return rows.map(toRecord);
}

export async function roomOfTeam(
  db: Db,
  roomId: string,
  teamId: string,
  userId: string,
): Promise<MeetingroomRecord | null> {
  const [row] = (
    await sql<RoomRow>`${roomSelect(userId)}
      WHERE r.id = ${roomId} AND r.team_id = ${teamId}`.execute(db)
  ).rows;
  return row ? toRecord(row) : null;
}

/** Opens a new room in a team, named after the user who opened it. */
export async function createRoom(
  db: Db,
  input: { id: string; teamId: string; authorId: string },
): Promise<void> {
  const id = idForCreate(input.id);
  const { firstname } = await db
    .selectFrom("users")
    .select("firstname")
    .where("id", "=", input.authorId)
    .executeTakeFirstOrThrow();
  const now = new Date().toISOString();
  await insertNew(() =>
    db
      .insertInto("meetingrooms")
      .values({
        id,
        team_id: input.teamId,
        name: `Meeting with ${firstname}`,
        author_id: input.authorId,
        created_at: now,
        updated_at: now,
      })
      .execute(),
  );
}
