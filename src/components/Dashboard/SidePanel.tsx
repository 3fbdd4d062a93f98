import { useEffect, useRef, type CSSProperties, type KeyboardEvent } from "react";
import { useApolloClient } from "@apollo/client";
import { useTranslation } from "react-i18next";
import { Button, Icon, cn } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import { PANEL_MAX_WIDTH, PANEL_MIN_WIDTH, keyWidth } from "@/hooks/dashboard/panelWidth";
import { usePanelResize } from "@/hooks/dashboard/usePanelResize";
import { findIdInCache } from "@/utils/cache-utils";
import { PlaceholderCard } from "@/components/Placeholder/PlaceholderCard";

function ChatContent({ chatId }: { chatId: string }) {
  const { t } = useTranslation();
  const client = useApolloClient();
  const setChat = useDashboardStore((state) => state.setChat);
  const chat = findIdInCache(client, chatId);
  const name = typeof chat?.name === "string" && chat.name ? chat.name : t("placeholder.chat");
  return (
    <div className="flex flex-col gap-4 p-4">
      <div className="flex items-center gap-2">
        <Icon name="chat" size={18} />
        <h2 className="min-w-0 flex-1 truncate font-semibold">{name}</h2>
        <Button variant="ghost" size="sm" onClick={() => setChat(null)}>
          {t("placeholder.close")}
        </Button>
      </div>
      <p className="text-fg-muted text-sm">{t("placeholder.chat_panel_text")}</p>
    </div>
  );
}

function AgendaContent() {
  const { t } = useTranslation();
  const setSlidebar = useDashboardStore((state) => state.setSlidebar);
  return (
    <div className="flex flex-col gap-4 p-4">
      <div className="flex items-center gap-2">
        <Icon name="calendar" size={18} />
        <h2 className="min-w-0 flex-1 truncate font-semibold">{t("dashboard.calendar")}</h2>
        <Button variant="ghost" size="sm" onClick={() => setSlidebar(null)}>
          {t("placeholder.close")}
        </Button>
      </div>
      <PlaceholderCard
        icon="calendar"
        title={t("dashboard.agenda_title")}
        text={t("dashboard.agenda_text")}
      />
    </div>
  );
}

/**
 * The right-hand panel: the agenda or one chat, never both. Its left edge
 * resizes it by pointer or, focused, by arrow keys.
 */
export function SidePanel({ isChatRoute }: { isChatRoute: boolean }) {
  const { t } = useTranslation();
  const chatId = useDashboardStore((state) => state.chatId);
  const slidebar = useDashboardStore((state) => state.slidebar);
  const width = useDashboardStore((state) => state.slidebarWidth);
  const setWidth = useDashboardStore((state) => state.setSlidebarWidth);
  const setChat = useDashboardStore((state) => state.setChat);
  const panel = useRef<HTMLElement>(null);
  const { dragging, handlers } = usePanelResize(panel);

  const content = slidebar === "calendar" ? "calendar" : chatId && !isChatRoute ? "chat" : null;

  useEffect(() => {
    if (content !== "chat") return;
    const onKey = (event: globalThis.KeyboardEvent) => {
      if (event.key === "Escape" && !event.defaultPrevented) setChat(null);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [content, setChat]);

  if (content === null) return null;

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const next = keyWidth(width, event.key);
    if (next === null) return;
    event.preventDefault();
    setWidth(next);
  };

  return (
    <aside
      ref={panel}
      aria-label={content === "chat" ? t("placeholder.chat_panel") : t("dashboard.calendar_panel")}
      style={{ "--panel-width": `${width}px` } as CSSProperties}
      className={cn(
        "border-line bg-surface max-md:shadow-pop relative flex h-full shrink-0 flex-col overflow-y-auto border-l",
        // Narrow windows: laid over the view, as wide as the column.
        "w-(--panel-width) max-md:absolute max-md:inset-0 max-md:z-30 max-md:w-full",
        !dragging && "transition-[width] duration-200 ease-out motion-reduce:transition-none",
      )}
    >
      <div
        role="separator"
        aria-orientation="vertical"
        aria-label={t("dashboard.resize_panel")}
        aria-valuenow={width}
        aria-valuemin={PANEL_MIN_WIDTH}
        aria-valuemax={PANEL_MAX_WIDTH}
        tabIndex={0}
        onKeyDown={onKeyDown}
        {...handlers}
        className={cn(
          "absolute inset-y-0 left-0 z-10 w-[9px] -translate-x-1/2 cursor-col-resize touch-none outline-none",
          "after:absolute after:inset-y-0 after:left-1/2 after:w-0.5 after:-translate-x-1/2 after:transition-colors",
          "hover:after:bg-primary focus-visible:after:bg-primary focus-visible:after:w-1",
          dragging && "after:bg-primary",
        )}
      />
      {content === "chat" && chatId ? <ChatContent chatId={chatId} /> : <AgendaContent />}
    </aside>
  );
}
