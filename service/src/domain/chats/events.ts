import type { Db } from "../../db/open.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";
import { chatAudience, type ChatScope } from "./chat-scope.js";

/** Tells every member of a private chat that it changed (members, last message). */
export function publishPrivatChange(db: Db, events: ServicePubSub, privatId: string): void {
  const members = db
    .prepare("SELECT user_id FROM privat_members WHERE privat_id = ?")
    .pluck()
    .all(privatId) as string[];
  for (const userId of members) events.publish("privat", userId, { privatId });
}

/** A new message, to everyone in its chat (the writer's other tabs included). */
export function publishMessage(
  db: Db,
  events: ServicePubSub,
  messageId: string,
  chat: ChatScope,
): void {
  const scope = { kind: chat.kind, id: chat.id };
  for (const userId of chatAudience(db, scope)) {
    events.publish("message", userId, { messageId, chat: scope });
  }
  if (chat.kind === "privat") publishPrivatChange(db, events, chat.id);
}

export function publishReaction(
  db: Db,
  events: ServicePubSub,
  reactionId: string,
  chat: ChatScope,
): void {
  const scope = { kind: chat.kind, id: chat.id };
  for (const userId of chatAudience(db, scope)) {
    events.publish("reaction", userId, { reactionId, chat: scope });
  }
}
