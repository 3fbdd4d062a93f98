import type { Db } from "../../db/database.js";
import { CHAT_COLUMNS, type ChatRef } from "./chat-scope.js";

// Where each kind of chat keeps the time a member last viewed it. Space and
// private-chat members have a row already; tasks and rooms get one on first view.
async function saveViewed(db: Db, chat: ChatRef, userId: string, seen: string): Promise<void> {
  switch (chat.kind) {
    case "privat":
      await db
        .updateTable("privat_members")
        .set({ updated: seen })
        .where("privat_id", "=", chat.id)
        .where("user_id", "=", userId)
        .execute();
      return;
    case "project":
      await db
        .updateTable("project_members")
        .set({ updated: seen })
        .where("project_id", "=", chat.id)
        .where("user_id", "=", userId)
        .execute();
      return;
    case "task":
      await db
        .insertInto("task_reads")
        .values({ task_id: chat.id, user_id: userId, updated: seen })
        .onConflict((oc) =>
          oc
            .columns(["task_id", "user_id"])
            .doUpdateSet((eb) => ({ updated: eb.ref("excluded.updated") })),
        )
        .execute();
      return;
    case "meetingroom":
      await db
        .insertInto("meetingroom_reads")
        .values({ meetingroom_id: chat.id, user_id: userId, updated: seen })
        .onConflict((oc) =>
          oc
            .columns(["meetingroom_id", "user_id"])
            .doUpdateSet((eb) => ({ updated: eb.ref("excluded.updated") })),
        )
        .execute();
      return;
  }
}

/**
 * Records that the user has seen everything in the chat. Messages of a burst
 * may carry times a little ahead of the clock; they count as seen too.
 */
export async function markViewed(db: Db, chat: ChatRef, userId: string): Promise<void> {
  const { newest } = await db
    .selectFrom("messages")
    .select((eb) => eb.fn.max("created_at").as("newest"))
    .where(CHAT_COLUMNS[chat.kind], "=", chat.id)
    .executeTakeFirstOrThrow();
  const now = new Date().toISOString();
  const seen = newest !== null && newest > now ? newest : now;
  await saveViewed(db, chat, userId, seen);
}
