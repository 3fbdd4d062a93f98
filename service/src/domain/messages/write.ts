import { randomUUID } from "node:crypto";
import { sql, type RawBuilder } from "kysely";
import { inTransaction, type Db } from "../../db/database.js";
import { dialectOf, type DialectName } from "../../db/dialect.js";
import { ServiceError, notFound } from "../../errors.js";
import { idForCreate, insertNew } from "../ids.js";
import { CHAT_COLUMNS, type ChatKind, type ChatRef } from "../chats/chat-scope.js";
import { placeOfMessage } from "./read.js";

export interface EntityInput {
  type?: string | null;
  idMention?: string | null;
  label?: string | null;
  start?: number | null;
  end?: number | null;
}

export interface NewMessage {
  id?: string | null;
  chat: ChatRef;
  authorId: string;
  body?: string | null;
  type?: string | null;
  fileId?: string | null;
  entities?: readonly (EntityInput | null)[] | null;
  parentId?: string | null;
}

// What a user may send; activity entries are written by the service itself.
const SENDABLE_TYPES = new Set(["text", "file"]);

/**
 * A file the user may see, in the chat's team: one of a private chat they are
 * in, of a task or space they belong to, or a loose one they uploaded.
 */
async function fileVisible(
  db: Db,
  fileId: string,
  userId: string,
  teamId: string,
): Promise<boolean> {
  const { rows } = await sql`SELECT 1 AS visible FROM files f
    WHERE f.id = ${fileId} AND f.team_id = ${teamId} AND CASE
      WHEN f.privat_id IS NOT NULL THEN EXISTS (SELECT 1 FROM privat_members pm
        WHERE pm.privat_id = f.privat_id AND pm.user_id = ${userId})
      WHEN f.task_id IS NOT NULL THEN EXISTS (SELECT 1 FROM tasks t
        JOIN project_members pm ON pm.project_id = t.project_id AND pm.user_id = ${userId}
        WHERE t.id = f.task_id)
      WHEN f.project_id IS NOT NULL THEN EXISTS (SELECT 1 FROM project_members pm
        WHERE pm.project_id = f.project_id AND pm.user_id = ${userId})
      ELSE f.author_id = ${userId}
    END`.execute(db);
  return rows.length > 0;
}

async function checkNewMessage(db: Db, input: NewMessage): Promise<{ type: string; body: string }> {
  const type = input.type ?? "text";
  if (!SENDABLE_TYPES.has(type)) throw new ServiceError("Invalid message type");
  const body = input.body ?? "";
  if (type === "file" && !input.fileId) throw new ServiceError("A file message needs a file");
  if (!input.fileId && body.trim() === "") throw new ServiceError("Message cannot be empty");
  if (input.fileId && !(await fileVisible(db, input.fileId, input.authorId, input.chat.teamId))) {
    throw notFound("File");
  }
  if (input.parentId) {
    const parent = await placeOfMessage(db, input.parentId);
    const sameChat = parent?.scope.kind === input.chat.kind && parent.scope.id === input.chat.id;
    if (!sameChat) throw notFound("Message");
  }
  if (input.chat.kind === "privat") {
    const privat = await db
      .selectFrom("privats")
      .select("inactive")
      .where("id", "=", input.chat.id)
      .executeTakeFirst();
    if (privat?.inactive === 1) {
      throw new ServiceError("This conversation can no longer receive messages");
    }
  }
  return { type, body };
}

// The record that owns each kind of chat.
const CHAT_OWNERS: Readonly<Record<ChatKind, "privats" | "projects" | "tasks" | "meetingrooms">> = {
  privat: "privats",
  project: "projects",
  task: "tasks",
  meetingroom: "meetingrooms",
};

/**
 * Locks the chat's record until the transaction ends (a no-op write), so that
 * concurrent senders to one chat take turns instead of reading the same
 * newest time.
 */
async function lockChat(db: Db, chat: ChatRef): Promise<void> {
  await sql`UPDATE ${sql.table(CHAT_OWNERS[chat.kind])} SET updated_at = updated_at
    WHERE id = ${chat.id}`.execute(db);
}

// The newest time plus one millisecond, in the ISO form every time is stored in.
const JUST_AFTER: Readonly<Record<DialectName, (time: RawBuilder<unknown>) => RawBuilder<string>>> =
  {
    sqlite: (time) => sql`strftime('%Y-%m-%dT%H:%M:%fZ', ${time}, '+0.001 seconds')`,
    postgres: (time) => sql`to_char((${time})::timestamptz AT TIME ZONE 'UTC'
      + interval '1 millisecond', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"')`,
  };

/**
 * Writes the message at now, or just after the chat's newest message: two
 * messages sent within one millisecond must still list in the order they were
 * written. The time is found by the insert itself, after `lockChat`: one
 * round trip less while the chat is locked.
 */
async function insertMessage(
  db: Db,
  values: {
    id: string;
    authorId: string;
    body: string;
    type: string;
    chat: ChatRef;
    fileId: string | null;
    parentId: string | null;
  },
): Promise<void> {
  const now = new Date().toISOString();
  const column = sql.ref(CHAT_COLUMNS[values.chat.kind]);
  const justAfter = JUST_AFTER[dialectOf(db)](sql.ref("n.newest"));
  await sql`INSERT INTO messages
      (id, author_id, body, type, ${column}, file_id, parent_id, created_at, updated_at)
    SELECT ${values.id}, ${values.authorId}, ${values.body}, ${values.type}, ${values.chat.id},
      ${values.fileId}, ${values.parentId}, t.at, t.at
    FROM (SELECT CASE WHEN n.newest >= ${now} THEN ${justAfter} ELSE ${now} END AS at
      FROM (SELECT max(created_at) AS newest FROM messages WHERE ${column} = ${values.chat.id}) n
    ) t`.execute(db);
}

interface Line {
  sending: number;
  waiting: (() => void)[];
}

// Per database and chat, the sends of this instance under way and waiting.
const lines = new WeakMap<Db, Map<string, Line>>();

// One send writing and the next one waiting for the chat's lock keep the
// chat busy; any more would only hold pooled connections that readers need.
const SENDS_PER_CHAT = 2;

/** Runs `work` once fewer than SENDS_PER_CHAT earlier sends to the chat are under way here. */
async function inLine<T>(db: Db, chat: ChatRef, work: () => Promise<T>): Promise<T> {
  let ofDb = lines.get(db);
  if (!ofDb) lines.set(db, (ofDb = new Map()));
  const key = `${chat.kind} ${chat.id}`;
  let line = ofDb.get(key);
  if (!line) ofDb.set(key, (line = { sending: 0, waiting: [] }));
  if (line.sending < SENDS_PER_CHAT) line.sending += 1;
  else await new Promise<void>((resolve) => line.waiting.push(resolve));
  try {
    return await work();
  } finally {
    // The place passes straight to the next in line.
    const next = line.waiting.shift();
    if (next) next();
    else if (--line.sending === 0) ofDb.delete(key);
  }
}

/** Writes a message and its mentions; returns its id. */
export async function createMessage(db: Db, input: NewMessage): Promise<string> {
  const id = idForCreate(input.id);
  const { type, body } = await checkNewMessage(db, input);
  await inLine(db, input.chat, () =>
    inTransaction(db, async (db) => {
      await lockChat(db, input.chat);
      await insertNew(() =>
        insertMessage(db, {
          id,
          authorId: input.authorId,
          body,
          type,
          chat: input.chat,
          fileId: input.fileId ?? null,
          parentId: input.parentId ?? null,
        }),
      );
      const entities = (input.entities ?? []).flatMap((entity, position) =>
        entity
          ? [
              {
                id: randomUUID(),
                message_id: id,
                type: entity.type ?? null,
                id_mention: entity.idMention ?? null,
                label: entity.label ?? null,
                start_offset: entity.start ?? null,
                end_offset: entity.end ?? null,
                position,
              },
            ]
          : [],
      );
      if (entities.length > 0) await db.insertInto("message_entities").values(entities).execute();
    }),
  );
  return id;
}

/** Replaces a message's text; its mentions stay as they were. */
export async function editMessage(
  db: Db,
  messageId: string,
  body: string,
  hasFile: boolean,
): Promise<void> {
  if (!hasFile && body.trim() === "") throw new ServiceError("Message cannot be empty");
  await db
    .updateTable("messages")
    .set({ body, updated_at: new Date().toISOString() })
    .where("id", "=", messageId)
    .execute();
}

/**
 * Deletes a message for good: its text, mentions and reactions go; the row
 * stays as a marker so that replies keep their thread.
 */
export async function deleteMessage(db: Db, messageId: string): Promise<void> {
  await inTransaction(db, async (db) => {
    await db
      .updateTable("messages")
      .set({ deleted: 1, body: "", file_id: null, updated_at: new Date().toISOString() })
      .where("id", "=", messageId)
      .execute();
    await db.deleteFrom("message_entities").where("message_id", "=", messageId).execute();
    await db.deleteFrom("reactions").where("message_id", "=", messageId).execute();
  });
}
