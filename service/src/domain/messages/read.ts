import { sql, type RawBuilder } from "kysely";
import type { Db } from "../../db/database.js";
import { dialectOf, type DialectName } from "../../db/dialect.js";
import type { UserRecord } from "../records.js";
import { CHAT_COLUMNS, type ChatScope } from "../chats/chat-scope.js";
import type { EntityRecord, MessageRecord, ReactionRecord, Reply } from "./records.js";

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
  parentBody: string | null;
  parentDeleted: number | null;
  parentAuthorId: string | null;
  parentFirstname: string | null;
  parentLastname: string | null;
  parentProfileImg: string | null;
  /** JSON lists, when asked for. */
  entities?: unknown;
  reactions?: unknown;
  replies?: unknown;
}

/** The lists of a message that a caller asks for; each is a subquery of the one read. */
export interface MessageParts {
  entities: boolean;
  reactions: boolean;
  replies: boolean;
}

export const ALL_PARTS: Readonly<MessageParts> = { entities: true, reactions: true, replies: true };
export const NO_PARTS: Readonly<MessageParts> = {
  entities: false,
  reactions: false,
  replies: false,
};

type Fields = Record<string, RawBuilder<unknown>>;

// JSON lists built in the query, so that a message or a page is one read.
const JSON_LISTS: Readonly<
  Record<
    DialectName,
    (item: Fields, from: RawBuilder<unknown>, order: RawBuilder<unknown>) => RawBuilder<unknown>
  >
> = {
  sqlite: (item, from, order) =>
    sql`(SELECT json_group_array(json_object(${pairs(item)}) ORDER BY ${order}) ${from})`,
  postgres: (item, from, order) =>
    sql`(SELECT coalesce(json_agg(json_build_object(${pairs(item)}) ORDER BY ${order}), '[]'::json) ${from})`,
};

function pairs(item: Fields): RawBuilder<unknown> {
  return sql.join(Object.entries(item).map(([key, value]) => sql`${sql.lit(key)}, ${value}`));
}

const ENTITY_ITEM: Fields = {
  id: sql`e.id`,
  type: sql`e.type`,
  idMention: sql`e.id_mention`,
  label: sql`e.label`,
  start: sql`e.start_offset`,
  end: sql`e.end_offset`,
};

const REACTION_ITEM: Fields = {
  id: sql`r.id`,
  emoji: sql`r.emoji`,
  createdAt: sql`r.created_at`,
  messageId: sql`r.message_id`,
  userId: sql`u.id`,
  firstname: sql`u.firstname`,
  lastname: sql`u.lastname`,
  profileImg: sql`u.profile_img`,
};

const REPLY_ITEM: Fields = { id: sql`rm.id`, createdAt: sql`rm.created_at` };

function messageSelect(db: Db, parts: MessageParts): RawBuilder<MessageRow> {
  const list = JSON_LISTS[dialectOf(db)];
  const lists = [
    parts.entities &&
      sql`${list(
        ENTITY_ITEM,
        sql`FROM message_entities e WHERE e.message_id = m.id`,
        sql`e.position`,
      )} AS entities`,
    parts.reactions &&
      sql`${list(
        REACTION_ITEM,
        sql`FROM reactions r JOIN users u ON u.id = r.user_id WHERE r.message_id = m.id`,
        sql`r.created_at, r.id`,
      )} AS reactions`,
    parts.replies &&
      sql`${list(
        REPLY_ITEM,
        sql`FROM messages rm WHERE rm.parent_id = m.id AND rm.deleted = 0`,
        sql`rm.created_at, rm.id`,
      )} AS replies`,
  ].filter((column) => column !== false);
  return sql<MessageRow>`SELECT m.id, m.body, m.type, m.created_at AS "createdAt", m.deleted,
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
    pm.id AS "parentId", pm.body AS "parentBody", pm.deleted AS "parentDeleted",
    pm.author_id AS "parentAuthorId", pa.firstname AS "parentFirstname",
    pa.lastname AS "parentLastname", pa.profile_img AS "parentProfileImg"
    ${lists.length > 0 ? sql`, ${sql.join(lists)}` : sql``}
  FROM messages m
  LEFT JOIN users a ON a.id = m.author_id
  LEFT JOIN projects p ON p.id = m.project_id
  LEFT JOIN tasks t ON t.id = m.task_id
  LEFT JOIN files f ON f.id = m.file_id
  LEFT JOIN messages pm ON pm.id = m.parent_id
  LEFT JOIN users pa ON pa.id = pm.author_id`;
}

const personOf = (
  id: string | null,
  firstname: string | null,
  lastname: string | null,
  profileImg: string | null,
): UserRecord | null =>
  id === null
    ? null
    : { id, firstname: firstname ?? "", lastname: lastname ?? "", profileImg: profileImg };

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
  const [row] = (
    await sql<ReactionRow>`SELECT r.id, r.emoji, r.created_at AS "createdAt",
      r.message_id AS "messageId", u.id AS "userId", u.firstname, u.lastname,
      u.profile_img AS "profileImg"
    FROM reactions r JOIN users u ON u.id = r.user_id WHERE r.id = ${reactionId}`.execute(db)
  ).rows;
  return row ? toReaction(row) : null;
}

/** A JSON list as the driver hands it over: parsed already (PostgreSQL) or as text (SQLite). */
function listOf<T>(value: unknown): T[] {
  return (typeof value === "string" ? JSON.parse(value) : value) as T[];
}

function toMessage(row: MessageRow): MessageRecord {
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
    entities: row.entities === undefined ? undefined : listOf<EntityRecord>(row.entities),
    reactions:
      row.reactions === undefined ? undefined : listOf<ReactionRow>(row.reactions).map(toReaction),
    parent:
      row.parentId === null
        ? null
        : {
            id: row.parentId,
            body: row.parentBody ?? "",
            deleted: row.parentDeleted === 1,
            author: personOf(
              row.parentAuthorId,
              row.parentFirstname,
              row.parentLastname,
              row.parentProfileImg,
            ),
          },
    replies: row.replies === undefined ? undefined : listOf<Reply>(row.replies),
  };
}

/** A message as its chat's members see it, with the lists asked for; deleted ones are gone. */
export async function messageById(
  db: Db,
  messageId: string,
  parts: MessageParts,
): Promise<MessageRecord | null> {
  const { rows } = await sql<MessageRow>`${messageSelect(db, parts)}
    WHERE m.id = ${messageId} AND m.deleted = 0`.execute(db);
  return rows[0] ? toMessage(rows[0]) : null;
}

/** One page of a chat, newest first; `offset` counts the newest messages to skip. */
export async function messagesOfChat(
  db: Db,
  scope: ChatScope,
  offset: number,
  parts: MessageParts,
): Promise<MessageRecord[]> {
  const { rows } = await sql<MessageRow>`${messageSelect(db, parts)}
    WHERE ${sql.ref(`m.${CHAT_COLUMNS[scope.kind]}`)} = ${scope.id} AND m.deleted = 0
    ORDER BY m.created_at DESC, m.id DESC LIMIT ${MESSAGES_PER_PAGE} OFFSET ${offset}`.execute(db);
  return rows.map(toMessage);
}

/** How a deleted message answers: its text, file, mentions and reactions are gone. */
export function asDeleted(message: MessageRecord): MessageRecord {
  return { ...message, body: "", file: null, entities: [], reactions: [], deleted: true };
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
