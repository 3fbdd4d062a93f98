// Comparators for the client's lists: `[...items].sort(sortmessages)`.
// Dates arrive as ISO text; records without the field sort as the oldest.

type Moment = string | number | Date | null | undefined;

function time(value: Moment): number {
  if (value === null || value === undefined) return Number.NEGATIVE_INFINITY;
  const ms = new Date(value instanceof Date ? value.getTime() : value).getTime();
  return Number.isNaN(ms) ? Number.NEGATIVE_INFINITY : ms;
}

function ascending(a: number, b: number): number {
  if (a === b) return 0;
  return a < b ? -1 : 1;
}

/** Messages, newest first. */
export function sortmessages(a: { createdAt?: Moment }, b: { createdAt?: Moment }): number {
  return ascending(time(b.createdAt), time(a.createdAt));
}

/** Messages and files, newest first. */
export const sortByCreatedAt = sortmessages;

/** Chats by their newest message, newest first. */
export function sortByLastMessage(
  a: { lastMessage?: Moment },
  b: { lastMessage?: Moment },
): number {
  return ascending(time(b.lastMessage), time(a.lastMessage));
}

/** Docs by their last change, oldest first. */
export function sortdocs(a: { updatedAt?: Moment }, b: { updatedAt?: Moment }): number {
  return ascending(time(a.updatedAt), time(b.updatedAt));
}

interface WithState {
  stateProject?: { position?: number | null } | null;
}

/** Tasks by the position of their state's column; tasks without a state go last. */
export function sorttaskposition(a: WithState, b: WithState): number {
  const position = (task: WithState) => task.stateProject?.position ?? Number.POSITIVE_INFINITY;
  return ascending(position(a), position(b));
}
