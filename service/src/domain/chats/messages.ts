import { randomUUID } from "node:crypto";
import type { Db } from "../../db/open.js";
import { ServiceError, notFound } from "../../errors.js";
import { idForCreate, insertNew } from "../ids.js";
import { CHAT_COLUMNS, type ChatRef } from "./chat-scope.js";
import { placeOfMessage } from "./message-read.js";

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
function fileVisible(db: Db, fileId: string, userId: string, teamId: string): boolean {
  return (
    db
      .prepare(
        `SELECT 1 FROM files f WHERE f.id = @file AND f.team_id = @team AND CASE
           WHEN f.privat_id IS NOT NULL THEN EXISTS (SELECT 1 FROM privat_members pm
             WHERE pm.privat_id = f.privat_id AND pm.user_id = @user)
           WHEN f.task_id IS NOT NULL THEN EXISTS (SELECT 1 FROM tasks t
             JOIN project_members pm ON pm.project_id = t.project_id AND pm.user_id = @user
             WHERE t.id = f.task_id)
           WHEN f.project_id IS NOT NULL THEN EXISTS (SELECT 1 FROM project_members pm
             WHERE pm.project_id = f.project_id AND pm.user_id = @user)
           ELSE f.author_id = @user
         END`,
      )
      .get({ file: fileId, user: userId, team: teamId }) !== undefined
  );
}

function checkNewMessage(db: Db, input: NewMessage): { type: string; body: string } {
  const type = input.type ?? "text";
  if (!SENDABLE_TYPES.has(type)) throw new ServiceError("Invalid message type");
  const body = input.body ?? "";
  if (type === "file" && !input.fileId) throw new ServiceError("A file message needs a file");
  if (!input.fileId && body.trim() === "") throw new ServiceError("Message cannot be empty");
  if (input.fileId && !fileVisible(db, input.fileId, input.authorId, input.chat.teamId)) {
    throw notFound("File");
  }
  if (input.parentId) {
    const parent = placeOfMessage(db, input.parentId);
    const sameChat = parent?.scope.kind === input.chat.kind && parent.scope.id === input.chat.id;
    if (!sameChat) throw notFound("Message");
  }
  if (input.chat.kind === "privat") {
    const inactive = db
      .prepare("SELECT inactive FROM privats WHERE id = ?")
      .pluck()
      .get(input.chat.id) as number;
    if (inactive === 1) throw new ServiceError("This conversation can no longer receive messages");
  }
  return { type, body };
}

/**
 * Now, or just after the chat's newest message: two messages sent within one
 * millisecond must still list in the order they were written.
 */
function nextTime(db: Db, chat: ChatRef): string {
  const newest = db
    .prepare(`SELECT MAX(created_at) FROM messages WHERE ${CHAT_COLUMNS[chat.kind]} = ?`)
    .pluck()
    .get(chat.id) as string | null;
  const now = Date.now();
  const after = newest === null ? now : Date.parse(newest) + 1;
  return new Date(Math.max(now, after)).toISOString();
}

/** Writes a message and its mentions; returns its id. */
export function createMessage(db: Db, input: NewMessage): string {
  const id = idForCreate(input.id);
  const { type, body } = checkNewMessage(db, input);
  const insertEntity = db.prepare(
    `INSERT INTO message_entities
       (id, message_id, type, id_mention, label, start_offset, end_offset, position)
     VALUES (?, ?, ?, ?, ?, ?, ?, ?)`,
  );
  db.transaction(() => {
    const now = nextTime(db, input.chat);
    insertNew(() =>
      db
        .prepare(
          `INSERT INTO messages (id, author_id, body, type, ${CHAT_COLUMNS[input.chat.kind]},
             file_id, parent_id, created_at, updated_at)
           VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`,
        )
        .run(
          id,
          input.authorId,
          body,
          type,
          input.chat.id,
          input.fileId ?? null,
          input.parentId ?? null,
          now,
          now,
        ),
    );
    (input.entities ?? []).forEach((entity, position) => {
      if (!entity) return;
      insertEntity.run(
        randomUUID(),
        id,
        entity.type ?? null,
        entity.idMention ?? null,
        entity.label ?? null,
        entity.start ?? null,
        entity.end ?? null,
        position,
      );
    });
  })();
  return id;
}

/** Replaces a message's text; its mentions stay as they were. */
export function editMessage(db: Db, messageId: string, body: string, hasFile: boolean): void {
  if (!hasFile && body.trim() === "") throw new ServiceError("Message cannot be empty");
  db.prepare("UPDATE messages SET body = ?, updated_at = ? WHERE id = ?").run(
    body,
    new Date().toISOString(),
    messageId,
  );
}

/**
 * Deletes a message for good: its text, mentions and reactions go; the row
 * stays as a marker so that replies keep their thread.
 */
export function deleteMessage(db: Db, messageId: string): void {
  db.transaction(() => {
    db.prepare(
      `UPDATE messages SET deleted = 1, body = '', file_id = NULL, updated_at = ? WHERE id = ?`,
    ).run(new Date().toISOString(), messageId);
    db.prepare("DELETE FROM message_entities WHERE message_id = ?").run(messageId);
    db.prepare("DELETE FROM reactions WHERE message_id = ?").run(messageId);
  })();
}
