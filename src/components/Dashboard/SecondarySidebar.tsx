import { useTranslation } from "react-i18next";
import { Icon, IconButton, Skeleton, Tooltip } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import type { Category } from "@/hooks/dashboard/address";
import { teamName } from "@/hooks/dashboard/records";
import type { ChatEntry } from "@/hooks/dashboard/useRecentChats";
import { useTeamCurrent } from "@/hooks/teams/useTeamCurrent";
import { ChatNavigation } from "./ChatNavigation";
import { CreateMenu } from "./CreateMenu";
import { SpaceNavigation } from "./SpaceNavigationSlot";
import { TeamMenu } from "./TeamMenu";

export interface SecondarySidebarProps {
  /** The route's category, for the create menu. */
  category: Category | null;
  /** The category the space tree shows: a hovered rail button's, else the route's. */
  treeCategory: Category | null;
  space: string | null;
  id?: string;
  id2?: string;
  showChats: boolean;
  chats: readonly ChatEntry[];
  chatsLoading: boolean;
  chatId?: string;
  /** On narrow windows the sidebar is closed by a button rather than unpinned. */
  onClose?: () => void;
}

function Header({ onClose }: { onClose?: () => void }) {
  const { t } = useTranslation();
  const { team, loading } = useTeamCurrent();
  const pinned = useDashboardStore((state) => state.isSidebarActive);
  const setPinned = useDashboardStore((state) => state.setIsSidebarActive);
  return (
    <div className="flex h-16 shrink-0 items-center gap-1 px-3">
      {!team && loading ? (
        <span className="flex-1">
          <Skeleton width="55%" className="h-5" />
        </span>
      ) : (
        <TeamMenu>
          <button
            type="button"
            className="text-fg hover:bg-(--theme-secondary-hover) focus-visible:ring-ring flex min-w-0 flex-1 items-center gap-1.5 rounded-lg px-2 py-1.5 text-left outline-none focus-visible:ring-2"
          >
            <span className="truncate font-semibold">{teamName(team?.name)}</span>
            <Icon name="chevron-down" size={16} className="text-fg-subtle shrink-0" />
          </button>
        </TeamMenu>
      )}
      {onClose ? (
        <IconButton
          icon="x"
          size="sm"
          aria-label={t("dashboard.close_sidebar")}
          onClick={onClose}
        />
      ) : (
        <Tooltip content={pinned ? t("dashboard.unpin_sidebar") : t("dashboard.pin_sidebar")}>
          <IconButton
            icon={pinned ? "chevron-left" : "chevron-right"}
            size="sm"
            aria-label={pinned ? t("dashboard.unpin_sidebar") : t("dashboard.pin_sidebar")}
            aria-pressed={pinned}
            onClick={() => setPinned(!pinned)}
          />
        </Tooltip>
      )}
    </div>
  );
}

/** The team header, "Create", and either the chats or the space tree. */
export function SecondarySidebar({
  category,
  treeCategory,
  space,
  id,
  id2,
  showChats,
  chats,
  chatsLoading,
  chatId,
  onClose,
}: SecondarySidebarProps) {
  return (
    <div className="flex h-full w-[290px] max-w-[calc(100vw-72px)] flex-col bg-(--theme-secondary)">
      <Header onClose={onClose} />
      <div className="px-3 pb-3">
        <CreateMenu category={category} space={space} folder={id} />
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto pb-3">
        {showChats ? (
          <ChatNavigation chats={chats} loading={chatsLoading} current={chatId} />
        ) : (
          <SpaceNavigation
            category={treeCategory}
            space={space}
            id={treeCategory === category ? id : undefined}
            id2={treeCategory === category ? id2 : undefined}
          />
        )}
      </div>
    </div>
  );
}
