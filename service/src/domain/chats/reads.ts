import type { Db } from "../../db/open.js";
import { CHAT_COLUMNS, type ChatRef } from "./chat-scope.js";

// Where each kind of chat keeps the time a member last viewed it. Space and
// private-chat members have a row already; tasks and rooms get one on first view.
const MARK_VIEWED: Readonly<Record<ChatRef["kind"], string>> = {
  privat: "UPDATE privat_members SET updated = @seen WHERE privat_id = @id AND user_id = @user",
  project: "UPDATE project_members SET updated = @seen WHERE project_id = @id AND user_id = @user",
  task: `INSERT INTO task_reads (task_id, user_id, updated) VALUES (@id, @user, @seen)
    ON CONFLICT (task_id, user_id) DO UPDATE SET updated = excluded.updated`,
  meetingroom: `INSERT INTO meetingroom_reads (meetingroom_id, user_id, updated)
    VALUES (@id, @user, @seen)
    ON CONFLICT (meetingroom_id, user_id) DO UPDATE SET updated = excluded.updated`,
};

/**
 * Records that the user has seen everything in the chat. Messages of a burst
 * may carry times a little ahead of the clock; they count as seen too.
 */
export function markViewed(db: Db, chat: ChatRef, userId: string): void {
  const newest = db
    .prepare(`SELECT MAX(created_at) FROM messages WHERE ${CHAT_COLUMNS[chat.kind]} = ?`)
    .pluck()
    .get(chat.id) as string | null;
  const now = new Date().toISOString();
  const seen = newest !== null && newest > now ? newest : now;
  db.prepare(MARK_VIEWED[chat.kind]).run({ id: chat.id, user: userId, seen });
}
