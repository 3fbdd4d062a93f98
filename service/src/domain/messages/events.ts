import type { Db } from "../../db/database.js";
import type { ServicePubSub } from "../../realtime/pubsub.js";
import { chatAudience, type ChatScope } from "../chats/chat-scope.js";
import { publishPrivatChange } from "../chats/events.js";

/** A new message, to everyone in its chat (the writer's other tabs included). */
export async function publishMessage(
  db: Db,
  events: ServicePubSub,
  messageId: string,
  chat: ChatScope,
): Promise<void> {
  const scope = { kind: chat.kind, id: chat.id };
  events.publish("message", await chatAudience(db, scope), { messageId, chat: scope });
  if (chat.kind === "privat") await publishPrivatChange(db, events, chat.id);
}

export async function publishReaction(
  db: Db,
  events: ServicePubSub,
  reactionId: string,
  chat: ChatScope,
): Promise<void> {
  const scope = { kind: chat.kind, id: chat.id };
  events.publish("reaction", await chatAudience(db, scope), { reactionId, chat: scope });
}
