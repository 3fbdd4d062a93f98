import { schemaChange } from "../migrate.js";

// Mentions and reactions of chat messages. A reaction is one user's emoji on
// one message, at most once per emoji.
export const chatMessages = schemaChange(
  "0004-chat-messages",
  (t) => `
CREATE TABLE message_entities (
  id TEXT PRIMARY KEY,
  message_id TEXT NOT NULL REFERENCES messages (id) ON DELETE CASCADE,
  type TEXT,
  id_mention TEXT,
  label TEXT,
  start_offset ${t.integer},
  end_offset ${t.integer},
  position ${t.integer} NOT NULL
);
CREATE INDEX message_entities_message ON message_entities (message_id, position);

CREATE TABLE reactions (
  id TEXT PRIMARY KEY,
  message_id TEXT NOT NULL REFERENCES messages (id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  emoji TEXT NOT NULL,
  created_at TEXT NOT NULL,
  UNIQUE (message_id, user_id, emoji)
);
CREATE INDEX reactions_message ON reactions (message_id, created_at);

CREATE INDEX messages_parent ON messages (parent_id);
`,
);
