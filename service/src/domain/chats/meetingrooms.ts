import type { Db } from "../../db/open.js";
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

const ROOM_SELECT = `SELECT r.id, r.name, r.team_id AS teamId, r.author_id AS authorId,
    a.firstname AS authorFirstname, a.lastname AS authorLastname,
    a.profile_img AS authorProfileImg, rr.updated, r.created_at AS createdAt,
    r.updated_at AS updatedAt,
    (SELECT MAX(m.created_at) FROM messages m
       WHERE m.meetingroom_id = r.id AND m.deleted = 0
         AND m.type NOT IN ('Activity', 'videoactivity')) AS lastMessage,
    (SELECT COUNT(*) FROM messages m
       WHERE m.meetingroom_id = r.id AND m.deleted = 0
         AND m.type NOT IN ('Activity', 'videoactivity')
         AND (m.author_id IS NULL OR m.author_id <> @user)
         AND (rr.updated IS NULL OR m.created_at > rr.updated)) AS unread
  FROM meetingrooms r
  LEFT JOIN users a ON a.id = r.author_id
  LEFT JOIN meetingroom_reads rr ON rr.meetingroom_id = r.id AND rr.user_id = @user`;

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
export function roomsOfTeam(db: Db, teamId: string, userId: string): MeetingroomRecord[] {
  const rows = db
    .prepare(`${ROOM_SELECT} WHERE r.team_id = @team ORDER BY r.created_at, r.id`)
    .all({ user: userId, team: teamId }) as RoomRow[];
  return rows.map(toRecord);
}

export function roomOfTeam(
  db: Db,
  roomId: string,
  teamId: string,
  userId: string,
): MeetingroomRecord | null {
  const row = db
    .prepare(`${ROOM_SELECT} WHERE r.id = @room AND r.team_id = @team`)
    .get({ user: userId, team: teamId, room: roomId }) as RoomRow | undefined;
  return row ? toRecord(row) : null;
}

/** Opens a new room in a team, named after the user who opened it. */
export function createRoom(db: Db, input: { id: string; teamId: string; authorId: string }): void {
  const id = idForCreate(input.id);
  const firstname = db
    .prepare("SELECT firstname FROM users WHERE id = ?")
    .pluck()
    .get(input.authorId) as string;
  const now = new Date().toISOString();
  insertNew(() =>
    db
      .prepare(
        `INSERT INTO meetingrooms (id, team_id, name, author_id, created_at, updated_at)
         VALUES (?, ?, ?, ?, ?, ?)`,
      )
      .run(id, input.teamId, `Meeting with ${firstname}`, input.authorId, now, now),
  );
}
