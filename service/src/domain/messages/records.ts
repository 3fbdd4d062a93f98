import type { UserRecord } from "../records.js";

// Shapes of messages and their reactions as the resolvers return them.

export interface ChatOwnerFace {
  id: string;
  name?: string;
  logo?: string | null;
  color?: string | null;
}

export interface MessageFileRecord {
  id: string;
  name: string;
  base64: string | null;
  duration: number | null;
  createdAt: string;
  location: string | null;
  size: number;
  type: string | null;
}

export interface EntityRecord {
  id: string;
  type: string | null;
  idMention: string | null;
  label: string | null;
  start: number | null;
  end: number | null;
}

export interface ReactionRecord {
  id: string;
  emoji: string;
  createdAt: string;
  user: UserRecord | null;
  message: { id: string };
}

export interface Reply {
  id: string;
  createdAt: string;
}

export interface MessageRecord {
  id: string;
  body: string;
  type: string;
  createdAt: string;
  deleted: boolean;
  author: UserRecord | null;
  privat: ChatOwnerFace | null;
  project: ChatOwnerFace | null;
  task: ChatOwnerFace | null;
  meetingroom: ChatOwnerFace | null;
  file: MessageFileRecord | null;
  // Read only when asked for (see MessageParts).
  entities?: EntityRecord[];
  reactions?: ReactionRecord[];
  parent: { id: string; body: string; deleted: boolean; author: UserRecord | null } | null;
  replies?: Reply[];
}
