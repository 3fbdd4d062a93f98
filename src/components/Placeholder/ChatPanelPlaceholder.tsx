import { useApolloClient } from "@apollo/client";
import { useEffect } from "react";
import { useTranslation } from "react-i18next";
import { Button, Icon } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import { findIdInCache } from "@/utils/cache-utils";

/**
 * The side panel on the chat a toast's "Open" or a chat link asks for; the
 * chat window itself comes later, so it names the chat and can be closed.
 */
export function ChatPanelPlaceholder() {
  const { t } = useTranslation();
  const client = useApolloClient();
  const chatId = useDashboardStore((state) => state.chatId);
  const setChat = useDashboardStore((state) => state.setChat);

  useEffect(() => {
    if (!chatId) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") setChat(null);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [chatId, setChat]);

  if (!chatId) return null;
  const chat = findIdInCache(client, chatId);
  const name = typeof chat?.name === "string" && chat.name ? chat.name : t("placeholder.chat");

  return (
    <aside
      aria-label={t("placeholder.chat_panel")}
      className="border-line bg-surface flex w-full shrink-0 flex-col gap-4 border-t p-4 md:w-[350px] md:border-t-0 md:border-l"
    >
      <div className="flex items-center gap-2">
        <Icon name="chat" size={18} />
        <h2 className="min-w-0 flex-1 truncate font-semibold">{name}</h2>
        <Button variant="ghost" size="sm" onClick={() => setChat(null)}>
          {t("placeholder.close")}
        </Button>
      </div>
      <p className="text-fg-muted text-sm">{t("placeholder.chat_panel_text")}</p>
    </aside>
  );
}
