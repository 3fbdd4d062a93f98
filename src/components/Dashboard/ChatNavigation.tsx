import { useTranslation } from "react-i18next";
import { Link } from "react-router-dom";
import { Avatar, Skeleton } from "@/cindera";
import type { ChatEntry } from "@/hooks/dashboard/useRecentChats";

export interface ChatNavigationProps {
  chats: readonly ChatEntry[];
  loading: boolean;
  current?: string;
}

/** The user's chats, most recent first. */
export function ChatNavigation({ chats, loading, current }: ChatNavigationProps) {
  const { t } = useTranslation();
  return (
    <nav aria-label={t("sidebar.chats")} className="flex flex-col gap-0.5 px-2">
      <h2 className="text-fg-subtle px-2 pt-1 pb-1.5 text-xs font-semibold tracking-wide uppercase">
        {t("sidebar.chats")}
      </h2>
      {loading && chats.length === 0
        ? Array.from({ length: 4 }, (_, index) => (
            <span key={index} className="flex items-center gap-2.5 px-2 py-1.5">
              <Skeleton shape="circle" className="size-7" />
              <Skeleton width="60%" />
            </span>
          ))
        : null}
      {!loading && chats.length === 0 && (
        <p className="text-fg-muted px-2 py-1.5 text-sm">{t("dashboard.no_chats")}</p>
      )}
      {chats.map((chat) => (
        <Link
          key={chat.id}
          to={`/chats/${chat.id}?type=all`}
          aria-current={chat.id === current ? "page" : undefined}
          className="text-fg flex items-center gap-2.5 rounded-lg px-2 py-1.5 text-sm outline-none hover:bg-(--theme-secondary-hover) focus-visible:ring-2 focus-visible:ring-ring aria-[current=page]:bg-(--theme-secondary-hover) aria-[current=page]:font-semibold"
        >
          <Avatar src={chat.picture} name={chat.name} size="sm" />
          <span className="min-w-0 flex-1 truncate">{chat.name}</span>
          {chat.unread > 0 && (
            <span className="bg-primary text-primary-fg rounded-full px-1.5 text-[11px] font-semibold">
              {chat.unread}
            </span>
          )}
        </Link>
      ))}
    </nav>
  );
}
