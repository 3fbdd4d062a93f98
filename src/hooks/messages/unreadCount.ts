import type { ApolloCache, ApolloClient } from "@apollo/client";
import { GET_PRIVATS } from "@/js/queries/privats";
import { GET_PROJECTS } from "@/js/queries/spaces";
import type { GetPrivatsQuery, GetProjectsQuery } from "@/js/types/graphql";

interface ChatTimes {
  id: string;
  lastMessage?: string | null;
  updated?: string | null;
}

type Cache = ApolloCache<object>;

/**
 * The chat lists the total is counted over, read from the cache only. A list
 * that is not cached yet reads as null. The task list and the notification
 * list join here when their queries exist.
 */
const CHAT_LISTS: readonly ((cache: Cache) => readonly ChatTimes[] | null)[] = [
  (cache) => {
    const data = cache.readQuery<GetPrivatsQuery>({ query: GET_PRIVATS });
    return data ? (data.getPrivats ?? []).filter((chat) => chat !== null) : null;
  },
  (cache) => {
    const data = cache.readQuery<GetProjectsQuery>({ query: GET_PROJECTS });
    return data
      ? (data.getProjects ?? []).filter(
          (space): space is NonNullable<typeof space> =>
            space !== null && space.isPersonal !== true,
        )
      : null;
  },
];

function time(value: string | null | undefined): number {
  const parsed = value ? Date.parse(value) : NaN;
  return Number.isNaN(parsed) ? 0 : parsed;
}

/** A chat is unread when its last message came after the user last viewed it. */
function isUnread(chat: ChatTimes): boolean {
  return chat.lastMessage != null && time(chat.lastMessage) > time(chat.updated);
}

/**
 * The number of chats with news, leaving out the one open in the route. Any
 * list not cached yet makes the total 0 rather than a partial count.
 */
export function calculateUnreadCounts(
  client: Pick<ApolloClient<object>, "cache">,
  openChatId: string | null | undefined,
): number {
  let total = 0;
  try {
    for (const read of CHAT_LISTS) {
      const chats = read(client.cache);
      if (chats === null) return 0;
      total += chats.filter((chat) => chat.id !== openChatId && isUnread(chat)).length;
    }
  } catch (error) {
    console.warn("Could not count unread chats:", error);
    return 0;
  }
  return total;
}
