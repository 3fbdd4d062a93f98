import type { Db } from "../../db/database.js";
import { ServiceError } from "../../errors.js";
import { newId } from "../ids.js";

// An emoji is a short sequence (skin tones, joiners, flags); anything longer is not one.
const MAX_EMOJI_LENGTH = 32;

/**
 * Adds the user's reaction to a message. Reacting twice with the same emoji
 * keeps the first one, so a repeated click cannot stack duplicates.
 */
export async function addReaction(
  db: Db,
  messageId: string,
  userId: string,
  emoji: string,
): Promise<string> {
  const text = emoji.trim();
  if (text === "" || text.length > MAX_EMOJI_LENGTH) throw new ServiceError("Invalid emoji");
  const existing = await db
    .selectFrom("reactions")
    .select("id")
    .where("message_id", "=", messageId)
    .where("user_id", "=", userId)
    .where("emoji", "=", text)
    .executeTakeFirst();
  if (existing) return existing.id;
  const id = newId();
  await db
    .insertInto("reactions")
    .values({
      id,
      message_id: messageId,
      user_id: userId,
      emoji: text,
      created_at: new Date().toISOString(),
    })
    .execute();
  return id;
}

export interface ReactionPlace {
  id: string;
  userId: string;
  messageId: string;
}

export async function reactionPlace(db: Db, reactionId: string): Promise<ReactionPlace | null> {
  const row = await db
    .selectFrom("reactions")
    .select(["id", "user_id as userId", "message_id as messageId"])
    .where("id", "=", reactionId)
    .executeTakeFirst();
  return row ?? null;
}

export async function removeReaction(db: Db, reactionId: string): Promise<void> {
  await db.deleteFrom("reactions").where("id", "=", reactionId).execute();
}
