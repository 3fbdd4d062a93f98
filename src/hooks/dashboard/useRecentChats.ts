import { useMemo } from "react";
import { useQuery } from "@apollo/client";
import { GET_PRIVATS } from "@/js/queries/privats";
import type { GetPrivatsQuery } from "@/js/types/graphql";
import { useCurrentUser } from "../users/useCurrentUser";
import { useUsers } from "../users/useUsers";
import { personName, pictureUrl } from "./records";

export interface ChatEntry {
  id: string;
  name: string;
  picture: string | null;
  unread: number;
}

type Privat = NonNullable<NonNullable<GetPrivatsQuery["getPrivats"]>[number]>;

function lastActivity(chat: Privat): number {
  const time = Date.parse(String(chat.updated ?? chat.createdAt ?? ""));
  return Number.isNaN(time) ? 0 : time;
}

/** The user's private chats, most recent first, named after the other members. */
export function useRecentChats(): { chats: ChatEntry[]; loading: boolean } {
  const { data, loading } = useQuery<GetPrivatsQuery>(GET_PRIVATS, { fetchPolicy: "cache-first" });
  const { user } = useCurrentUser();
  const { users } = useUsers();
  const chats = useMemo(() => {
    const people = new Map(users.map((person) => [person.id, person]));
    return (data?.getPrivats ?? [])
      .filter((chat): chat is Privat => chat !== null && !chat.inactive)
      .sort((a, b) => lastActivity(b) - lastActivity(a))
      .map((chat) => {
        const others = (chat.users ?? [])
          .filter((member) => member && member.id !== user?.id)
          .map((member) => people.get(member!.id));
        const name =
          chat.name?.trim() ||
          others
            .map((person) => personName(person))
            .filter(Boolean)
            .join(", ");
        return {
          id: chat.id,
          name,
          picture: pictureUrl(chat.logo) ?? pictureUrl(others[0]?.profileImg),
          unread: chat.unread ?? 0,
        };
      });
  }, [data, user?.id, users]);
  return { chats, loading };
}
