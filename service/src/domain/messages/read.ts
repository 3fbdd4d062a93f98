import { sql } from "kysely";
import type { Db } from "../../db/database.js";
import type { UserRecord } from "../records.js";
import { CHAT_COLUMNS, type ChatScope } from "../chats/chat-scope.js";
import type { EntityRecord, MessageRecord, ReactionRecord } from "./records.js";

/** Messages a chat page holds. */
export const MESSAGES_PER_PAGE = 20;

interface MessageRow {
  id: string;
  body: string;
  type: string;
  createdAt: string;
  deleted: number;
  authorId: string | null;
  authorFirstname: string | null;
  authorLastname: string | null;
  authorProfileImg: string | null;
  privatId: string | null;
  projectId: string | null;
  projectName: string | null;
  projectLogo: string | null;
  projectColor: string | null;
  taskId: string | null;
  taskName: string | null;
  taskCover: string | null;
  taskColor: string | null;
  meetingroomId: string | null;
  fileId: string | null;
  fileName: string | null;
  fileBase64: string | null;
  fileDuration: number | null;
  fileCreatedAt: string | null;
  fileLocation: string | null;
  fileSize: number | null;
  fileType: string | null;
  parentId: string | null;
}

const MESSAGE_SELECT = sql`SELECT m.id, m.body, m.type, m.created_at AS "createdAt", m.deleted,
    m.author_id AS "authorId", a.firstname AS "authorFirstname", a.lastname AS "authorLastname",
    a.profile_img AS "authorProfileImg",
    m.privat_id AS "privatId",
    m.project_id AS "projectId", p.name AS "projectName", p.logo AS "projectLogo",
    p.color AS "projectColor",
    m.task_id AS "taskId", t.name AS "taskName", t.cover AS "taskCover", t.color AS "taskColor",
    m.meetingroom_id AS "meetingroomId",
    m.file_id AS "fileId", f.name AS "fileName", f.base64 AS "fileBase64",
    f.duration AS "fileDuration", f.created_at AS "fileCreatedAt", f.location AS "fileLocation",
    f.size AS "fileSize", f.type AS "fileType",
    m.parent_id AS "parentId"
  FROM messages m
  LEFT JOIN users a ON a.id = m.author_id
  LEFT JOIN projects p ON p.id = m.project_id
  LEFT JOIN tasks t ON t.id = m.task_id
  LEFT JOIN files f ON f.id = m.file_id`;

const personOf = (
  id: string | null,
  firstname: string | null,
  lastname: string | null,
  profileImg: string | null,
): UserRecord | null =>
  id === null
    ? null
    : { id, firstname: firstname ?? "", lastname: lastname ?? "", profileImg: profileImg };

function entitiesOf(db: Db, messageId: string): Promise<EntityRecord[]> {
  return db
    .selectFrom("message_entities")
    .select([
      "id",
      "type",
      "id_mention as idMention",
      "label",
      "start_offset as start",
      "end_offset as end",
    ])
    .where("message_id", "=", messageId)
    .orderBy("position")
    .execute();
}

interface ReactionRow {
  id: string;
  emoji: string;
  createdAt: string;
  messageId: string;
  userId: string;
  firstname: string;
  lastname: string;
  profileImg: string | null;
}

const REACTION_SELECT = sql`SELECT r.id, r.emoji, r.created_at AS "createdAt",
    r.message_id AS "messageId", u.id AS "userId", u.firstname, u.lastname,
    u.profile_img AS "profileImg"
  FROM reactions r JOIN users u ON u.id = r.user_id`;

function toReaction(row: ReactionRow): ReactionRecord {
  return {
    id: row.id,
    emoji: row.emoji,
    createdAt: row.createdAt,
    user: personOf(row.userId, row.firstname, row.lastname, row.profileImg),
    message: { id: row.messageId },
  };
}

export async function reactionById(db: Db, reactionId: string): Promise<ReactionRecord | null> {
  const [row] = (await sql<ReactionRow>`${REACTION_SELECT} WHERE r.id = ${reactionId}`.execute(db))
    .rows;
  return row ? toReaction(row) : null;
}

async function reactionsOf(db: Db, messageId: string): Promise<ReactionRecord[]> {
  const { rows } = await sql<ReactionRow>`${REACTION_SELECT}
    WHERE r.message_id = ${messageId} ORDER BY r.created_at, r.id`.execute(db);
  return rows.map(toReaction);
}

async function parentOf(db: Db, parentId: string | null): Promise<MessageRecord["parent"]> {
  if (parentId === null) return null;
  const row = await db
    .selectFrom("messages as m")
    .leftJoin("users as a", "a.id", "m.author_id")
    .select([
      "m.id",
      "m.body",
      "m.deleted",
      "m.author_id as authorId",
      "a.firstname",
      "a.lastname",
      "a.profile_img as profileImg",
    ])
    .where("m.id", "=", parentId)
    .executeTakeFirst();
  if (!row) return null;
  return {
    id: row.id,
    body: row.body,
    deleted: row.deleted === 1,
    author: personOf(row.authorId, row.firstname, row.lastname, row.profileImg),
  };
}

function repliesOf(db: Db, messageId: string): Promise<{ id: string; createdAt: string }[]> {
  return db
    .selectFrom("messages")
    .select(["id", "created_at as createdAt"])
    .where("parent_id", "=", messageId)
    .where("deleted", "=", 0)
    .orderBy("created_at")
    .orderBy("id")
    .execute();
}

async function toMessage(db: Db, row: MessageRow): Promise<MessageRecord> {
  const [entities, reactions, parent, replies] = await Promise.all([
    entitiesOf(db, row.id),
    reactionsOf(db, row.id),
    parentOf(db, row.parentId),
    repliesOf(db, row.id),
  ]);
  return {
    id: row.id,
    body: row.body,
    type: row.type,
    createdAt: row.createdAt,
    deleted: row.deleted === 1,
    author: personOf(row.authorId, row.authorFirstname, row.authorLastname, row.authorProfileImg),
    privat: row.privatId === null ? null : { id: row.privatId },
    project:
      row.projectId === null
        ? null
        : {
            id: row.projectId,
            name: row.projectName ?? "",
            logo: row.projectLogo,
            color: row.projectColor,
          },
    task:
      row.taskId === null
        ? null
        : { id: row.taskId, name: row.taskName ?? "", logo: row.taskCover, color: row.taskColor },
    meetingroom: row.meetingroomId === null ? null : { id: row.meetingroomId },
    file:
      row.fileId === null
        ? null
        : {
            id: row.fileId,
            name: row.fileName ?? "",
            base64: row.fileBase64,
            duration: row.fileDuration,
            createdAt: row.fileCreatedAt ?? row.createdAt,
            location: row.fileLocation,
            size: row.fileSize ?? 0,
            type: row.fileType,
          },
    entities,
    reactions,
    parent,
    replies,
  };
}

/** A message as its chat's members see it; deleted ones are gone. */
export async function messageById(db: Db, messageId: string): Promise<MessageRecord | null> {
  const [row] = (
    await sql<MessageRow>`${MESSAGE_SELECT} WHERE m.id = ${messageId} AND m.deleted = 0`.execute(db)
  ).rows;
  return row ? toMessage(db, row) : null;
}

/** One page of a chat, newest first; `offset` counts the newest messages to skip. */
export async function messagesOfChat(
  db: Db,
  scope: ChatScope,
  offset: number,
): Promise<MessageRecord[]> {
  const { rows } = await sql<MessageRow>`${MESSAGE_SELECT}
    WHERE ${sql.ref(`m.${CHAT_COLUMNS[scope.kind]}`)} = ${scope.id} AND m.deleted = 0
    ORDER BY m.created_at DESC, m.id DESC LIMIT ${MESSAGES_PER_PAGE} OFFSET ${offset}`.execute(db);
  return Promise.all(rows.map((row) => toMessage(db, row)));
}

export interface MessagePlace {
  id: string;
  authorId: string | null;
  scope: ChatScope;
}

/** Where a live message is and who wrote it. */
export async function placeOfMessage(db: Db, messageId: string): Promise<MessagePlace | null> {
  const row = await db
    .selectFrom("messages")
    .select([
      "id",
      "author_id as authorId",
      "privat_id as privat",
      "project_id as project",
      "task_id as task",
      "meetingroom_id as meetingroom",
    ])
    .where("id", "=", messageId)
    .where("deleted", "=", 0)
    .executeTakeFirst();
  if (!row) return null;
  const { id, authorId, ...columns } = row;
  const kind = (Object.keys(columns) as (keyof typeof columns)[]).find((k) => columns[k] !== null);
  return kind ? { id, authorId, scope: { kind, id: columns[kind] as string } } : null;
}
