import type { Db } from "../../db/open.js";
import { ServiceError } from "../../errors.js";
import { newId } from "../ids.js";

// An emoji is a short sequence (skin tones, joiners, flags); anything longer is not one.
const MAX_EMOJI_LENGTH = 32;

/**
 * Adds the user's reaction to a message. Reacting twice with the same emoji
 * keeps the first one, so a repeated click cannot stack duplicates.
 */
export function addReaction(db: Db, messageId: string, userId: string, emoji: string): string {
  const text = emoji.trim();
  if (text === "" || text.length > MAX_EMOJI_LENGTH) throw new ServiceError("Invalid emoji");
  const existing = db
    .prepare("SELECT id FROM reactions WHERE message_id = ? AND user_id = ? AND emoji = ?")
    .pluck()
    .get(messageId, userId, text) as string | undefined;
  if (existing) return existing;
  const id = newId();
  db.prepare(
    "INSERT INTO reactions (id, message_id, user_id, emoji, created_at) VALUES (?, ?, ?, ?, ?)",
  ).run(id, messageId, userId, text, new Date().toISOString());
  return id;
}

export interface ReactionPlace {
  id: string;
  userId: string;
  messageId: string;
}

export function reactionPlace(db: Db, reactionId: string): ReactionPlace | null {
  const row = db
    .prepare("SELECT id, user_id AS userId, message_id AS messageId FROM reactions WHERE id = ?")
    .get(reactionId) as ReactionPlace | undefined;
  return row ?? null;
}

export function removeReaction(db: Db, reactionId: string): void {
  db.prepare("DELETE FROM reactions WHERE id = ?").run(reactionId);
}
