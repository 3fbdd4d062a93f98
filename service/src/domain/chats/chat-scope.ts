import { sql, type RawBuilder } from "kysely";
import type { Db } from "../../db/database.js";
import { ServiceError } from "../../errors.js";

/** The record a chat belongs to, named by the argument that scopes its messages. */
export type ChatKind = "privat" | "project" | "task" | "meetingroom";

export interface ChatScope {
  kind: ChatKind;
  id: string;
}

/** A chat the caller may use, with the team it belongs to. */
export interface ChatRef extends ChatScope {
  teamId: string;
}

export const CHAT_KINDS: readonly ChatKind[] = ["privat", "project", "task", "meetingroom"];

/** The type name a refusal speaks of, so that it reads like a missing record. */
export const CHAT_TYPENAMES: Readonly<Record<ChatKind, string>> = {
  privat: "Privat",
  project: "Project",
  task: "Task",
  meetingroom: "Meetingroom",
};

export type ChatColumn = "privat_id" | "project_id" | "task_id" | "meetingroom_id";

/** The message column that holds each kind of chat. */
export const CHAT_COLUMNS: Readonly<Record<ChatKind, ChatColumn>> = {
  privat: "privat_id",
  project: "project_id",
  task: "task_id",
  meetingroom: "meetingroom_id",
};

export type ScopeArgs = Partial<Record<ChatKind, string | null>>;

/** The one chat that the arguments name; a message lives in exactly one. */
export function scopeOf(args: ScopeArgs): ChatScope {
  const given = CHAT_KINDS.filter((kind) => typeof args[kind] === "string");
  if (given.length !== 1)
    throw new ServiceError("Exactly one of privat, project, task or meetingroom is needed");
  const kind = given[0];
  return { kind, id: args[kind] as string };
}

// Each query answers the chat's team when the user may use the chat: a member
// of the private chat, of the space or of the task's space, or an active member
// of the room's team. Private chats also need an active membership of their team.
// `user` is an id, or a column of an enclosing query.
const VISIBLE: Readonly<
  Record<
    ChatKind,
    (user: string | RawBuilder<unknown>, id: string) => RawBuilder<{ team_id: string }>
  >
> = {
  privat: (user, id) => sql`SELECT c.team_id FROM privats c
      JOIN privat_members pm ON pm.privat_id = c.id AND pm.user_id = ${user}
      JOIN team_members tm ON tm.team_id = c.team_id AND tm.user_id = ${user}
        AND tm.status = 'active'
      WHERE c.id = ${id}`,
  project: (user, id) => sql`SELECT p.team_id FROM projects p
      JOIN project_members pm ON pm.project_id = p.id AND pm.user_id = ${user}
      WHERE p.id = ${id}`,
  task: (user, id) => sql`SELECT p.team_id FROM tasks t JOIN projects p ON p.id = t.project_id
      JOIN project_members pm ON pm.project_id = p.id AND pm.user_id = ${user}
      WHERE t.id = ${id}`,
  meetingroom: (user, id) => sql`SELECT r.team_id FROM meetingrooms r
      JOIN team_members tm ON tm.team_id = r.team_id AND tm.user_id = ${user}
        AND tm.status = 'active'
      WHERE r.id = ${id}`,
};

/**
 * The chat if the user may read and write it while working in `teamId`; chats
 * of the user's other teams are not theirs to use from this one.
 */
export async function chatOfUser(
  db: Db,
  scope: ChatScope,
  userId: string,
  teamId: string,
): Promise<ChatRef | null> {
  const [row] = (await VISIBLE[scope.kind](userId, scope.id).execute(db)).rows;
  return row?.team_id === teamId ? { ...scope, teamId } : null;
}

const LISTENERS_PER_QUERY = 500;

/** A subscriber: the user and the session their socket signed in with. */
export interface Listener {
  userId: string;
  sessionId: string;
}

/**
 * Those of the listeners who may hear of a change in the chat now, in one
 * query for all: their session is alive (as `sessionAlive` counts it), they
 * are still an active member of their current team, and the chat is theirs in
 * that team (as `chatOfUser` decides).
 */
export async function listenersSeeingChat<L extends Listener>(
  db: Db,
  scope: ChatScope,
  listeners: readonly L[],
  now = new Date(),
): Promise<L[]> {
  const sessionIds = [...new Set(listeners.map((listener) => listener.sessionId))];
  const seeing = new Set<string>();
  // Bounded lists of parameters, however large the audience.
  for (let from = 0; from < sessionIds.length; from += LISTENERS_PER_QUERY) {
    const some = sessionIds.slice(from, from + LISTENERS_PER_QUERY);
    const { rows } = await sql<{ sessionId: string; userId: string }>`
      SELECT s.id AS "sessionId", s.user_id AS "userId" FROM sessions s
      JOIN users cu ON cu.id = s.user_id
      JOIN team_members ctm ON ctm.team_id = cu.current_team_id AND ctm.user_id = cu.id
        AND ctm.status = 'active'
      WHERE s.id IN (${sql.join(some)}) AND s.refresh_expires_at > ${now.toISOString()}
        AND ctm.team_id IN (${VISIBLE[scope.kind](sql.ref("cu.id"), scope.id)})`.execute(db);
    for (const row of rows) seeing.add(`${row.sessionId} ${row.userId}`);
  }
  return listeners.filter((listener) => seeing.has(`${listener.sessionId} ${listener.userId}`));
}

const AUDIENCE: Readonly<Record<ChatKind, (id: string) => RawBuilder<{ user_id: string }>>> = {
  privat: (id) => sql`SELECT user_id FROM privat_members WHERE privat_id = ${id}`,
  project: (id) => sql`SELECT user_id FROM project_members WHERE project_id = ${id}`,
  task: (id) => sql`SELECT pm.user_id FROM tasks t
    JOIN project_members pm ON pm.project_id = t.project_id
    WHERE t.id = ${id}`,
  meetingroom: (id) => sql`SELECT tm.user_id FROM meetingrooms r
    JOIN team_members tm ON tm.team_id = r.team_id AND tm.status = 'active'
    WHERE r.id = ${id}`,
};

/** Everyone who may be told about a change in the chat (checked again per subscriber). */
export async function chatAudience(db: Db, scope: ChatScope): Promise<string[]> {
  const { rows } = await AUDIENCE[scope.kind](scope.id).execute(db);
  return rows.map((row) => row.user_id);
}
