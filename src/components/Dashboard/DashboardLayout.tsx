import { useCallback, useEffect, useRef, useState, type CSSProperties } from "react";
import { useTranslation } from "react-i18next";
import DialogHost from "@/components/Dialogs/DialogHost";
import { useDashboardStore } from "@/components/stores";
import { activeRailItem, type RailItem } from "@/hooks/dashboard/address";
import { showsChats, sidebarMode, treeCategory } from "@/hooks/dashboard/sidebar";
import { useDashboardAddress, useOneTimeQuery } from "@/hooks/dashboard/useDashboardAddress";
import { useDashboardTheme } from "@/hooks/dashboard/useDashboardTheme";
import { useNarrow } from "@/hooks/dashboard/useNarrow";
import { useRecentChats } from "@/hooks/dashboard/useRecentChats";
import { useInitializeUser } from "@/hooks/session/useInitializeUser";
import { useWorkspaceSubscriptions } from "@/hooks/subscriptions/useWorkspaceSubscriptions";
import { useTeamCurrent } from "@/hooks/teams/useTeamCurrent";
import { useSupportChat } from "@/utils/analytics/supportChat";
import { cn } from "@/cindera";
import { MainView } from "./MainView";
import { Rail } from "./Rail";
import { SecondarySidebar } from "./SecondarySidebar";
import { SidePanel } from "./SidePanel";
import { TopBar } from "./TopBar";

// How long the unpinned sidebar stays after the pointer leaves, so it can cross a gap.
const CLOSE_DELAY_MS = 200;

/**
 * The frame around every signed-in view: the rail, the secondary sidebar, the
 * top bar over the route's view, and the side panel. It also starts the
 * session, the support chat and the live subscriptions.
 */
export default function DashboardLayout() {
  const { t } = useTranslation();
  useWorkspaceSubscriptions();
  useSupportChat();
  useInitializeUser();
  useOneTimeQuery();

  const address = useDashboardAddress();
  const { space, category, isChat, pathname } = address;
  const { variables } = useDashboardTheme();
  const narrow = useNarrow();
  const { users: teamMembers } = useTeamCurrent();
  const { chats, loading: chatsLoading } = useRecentChats();
  const chat = isChat ? (chats.find((entry) => entry.id === address.chatId) ?? null) : null;

  const pinned = useDashboardStore((state) => state.isSidebarActive);
  const setPinned = useDashboardStore((state) => state.setIsSidebarActive);
  const [hovered, setHovered] = useState<RailItem | null>(null);
  const [inZone, setInZone] = useState(false);
  const [narrowOpen, setNarrowOpen] = useState(false);
  const closeTimer = useRef<number | undefined>(undefined);

  // A new address closes the sidebar laid over a narrow window.
  useEffect(() => setNarrowOpen(false), [pathname]);
  useEffect(() => () => window.clearTimeout(closeTimer.current), []);

  const enterZone = useCallback(() => {
    window.clearTimeout(closeTimer.current);
    setInZone(true);
  }, []);
  const leaveZone = useCallback(() => {
    const close = () => {
      // A menu opened from the sidebar lives outside it: keep the sidebar until it closes.
      if (document.querySelector('[role="menu"]')) {
        closeTimer.current = window.setTimeout(close, CLOSE_DELAY_MS);
        return;
      }
      setInZone(false);
      setHovered(null);
    };
    window.clearTimeout(closeTimer.current);
    closeTimer.current = window.setTimeout(close, CLOSE_DELAY_MS);
  }, []);

  const mode = sidebarMode({ category, pinned, narrow, narrowOpen, inZone });
  // The top bar's sidebar button: pins it on wide windows, opens it on narrow ones.
  const sidebarButton =
    category === "profile" || (!narrow && pinned)
      ? null
      : narrow
        ? { label: t("dashboard.open_sidebar"), onClick: () => setNarrowOpen((open) => !open) }
        : { label: t("dashboard.pin_sidebar"), onClick: () => setPinned(true) };

  return (
    <div
      style={variables as CSSProperties}
      className="text-fg relative flex h-dvh w-full overflow-hidden bg-(--theme-secondary)"
    >
      <div
        className="relative z-40 flex h-full shrink-0"
        onPointerEnter={enterZone}
        onPointerLeave={leaveZone}
        onFocus={enterZone}
        onBlur={(event) => {
          if (!event.currentTarget.contains(event.relatedTarget as Node | null)) leaveZone();
        }}
      >
        <Rail
          space={space}
          active={activeRailItem(pathname, category)}
          chats={chats}
          onHover={setHovered}
        />
        {mode !== "hidden" && (
          <div
            id="dashboard-sidebar"
            className={cn(
              "border-line h-full border-r",
              mode === "overlay" && "shadow-pop absolute top-0 left-full",
            )}
          >
            <SecondarySidebar
              category={category}
              treeCategory={treeCategory(hovered, category)}
              space={space}
              id={address.id}
              id2={address.id2}
              showChats={showsChats(hovered, isChat)}
              chats={chats}
              chatsLoading={chatsLoading}
              chatId={address.chatId}
              onClose={narrow ? () => setNarrowOpen(false) : undefined}
            />
          </div>
        )}
      </div>
      {narrow && mode === "overlay" && (
        <button
          type="button"
          aria-label={t("dashboard.close_sidebar")}
          tabIndex={-1}
          className="bg-overlay fixed inset-0 z-30"
          onClick={() => setNarrowOpen(false)}
        />
      )}
      <div className="flex min-w-0 flex-1 flex-col">
        <TopBar
          space={space}
          chat={chat}
          isChat={isChat}
          teamMembers={teamMembers}
          sidebarButton={sidebarButton}
        />
        <div className="relative flex min-h-0 flex-1">
          <main className="bg-canvas flex min-w-0 flex-1 justify-center overflow-auto p-4 md:p-6">
            <div className="flex w-full max-w-full items-start justify-center pt-[8vh]">
              <MainView address={address} />
            </div>
          </main>
          <SidePanel isChatRoute={isChat} />
        </div>
      </div>
      <DialogHost />
    </div>
  );
}
