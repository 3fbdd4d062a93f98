import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router-dom";
import { Avatar, Icon, IconButton, Skeleton, Tooltip, cn } from "@/cindera";
import { SpaceTile } from "@/components/Spaces/SpaceTile";
import { useDashboardStore } from "@/components/stores";
import type { ChatEntry } from "@/hooks/dashboard/useRecentChats";
import { useSpaceData } from "@/hooks/spaces/useSpaceData";
import { useCurrentUser } from "@/hooks/users/useCurrentUser";
import { AvatarMenu } from "./AvatarMenu";
import { NotificationsMenu } from "./NotificationsMenu";
import { TopBarMembers, type Member } from "./TopBarMembers";

export interface SpaceSummary {
  id: string;
  name?: string | null;
  logo?: string | null;
  color?: string | null;
  isPersonal?: boolean | null;
  users?: readonly Member[] | null;
}

export interface TopBarProps {
  space: string | null;
  chat: ChatEntry | null;
  isChat: boolean;
  teamMembers: readonly Member[];
  /** Shown while the sidebar is not pinned (or on narrow windows). */
  sidebarButton: { label: string; onClick: () => void } | null;
}

interface LocationProps {
  space: string | null;
  spaceRecord: SpaceSummary | null;
  spacesLoading: boolean;
  chat: ChatEntry | null;
  isChat: boolean;
}

function Location({ space, spaceRecord, spacesLoading, chat, isChat }: LocationProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const heading = "flex min-w-0 items-center gap-2 text-base font-semibold";
  if (isChat) {
    return (
      <h1 className={heading}>
        {chat ? (
          <Avatar src={chat.picture} name={chat.name} size="sm" />
        ) : (
          <Icon name="chat" size={18} />
        )}
        <span className="truncate">{chat?.name || t("sidebar.chats")}</span>
      </h1>
    );
  }
  if (space === null) {
    return <h1 className={cn(heading, "truncate")}>{t("dashboard.all_spaces")}</h1>;
  }
  if (!spaceRecord) {
    return spacesLoading ? (
      <Skeleton width={160} className="h-5" />
    ) : (
      <h1 className={heading}>{t("placeholder.space")}</h1>
    );
  }
  const name = spaceRecord.name ?? "";
  return (
    <h1 className={heading}>
      <button
        type="button"
        onClick={() => navigate(`/${spaceRecord.id}`)}
        className="hover:bg-surface-hover focus-visible:ring-ring flex min-w-0 items-center gap-2 rounded-lg px-1.5 py-1 outline-none focus-visible:ring-[3px]"
      >
        {spaceRecord.isPersonal ? (
          <span className="bg-surface-muted flex size-7 items-center justify-center rounded-lg">
            <Icon name="user" size={16} />
          </span>
        ) : (
          <SpaceTile name={name} logo={spaceRecord.logo} color={spaceRecord.color} size="sm" />
        )}
        <span className="truncate">{name}</span>
      </button>
    </h1>
  );
}

/** Where the user is, search, the people here, and the user's own buttons. */
export function TopBar(props: TopBarProps) {
  const { t } = useTranslation();
  const { space, teamMembers, sidebarButton } = props;
  const { space: found, loading: spacesLoading } = useSpaceData(space);
  const spaceRecord = found ?? null;
  const { user } = useCurrentUser();
  const setModal = useDashboardStore((state) => state.setModal);
  const slidebar = useDashboardStore((state) => state.slidebar);
  const setSlidebar = useDashboardStore((state) => state.setSlidebar);
  const members = space ? (spaceRecord?.users ?? []) : teamMembers;
  const showMembers = !props.isChat && !spaceRecord?.isPersonal;

  return (
    <header className="border-line bg-surface flex h-16 shrink-0 items-center gap-2 border-b px-3 md:gap-3 md:px-4">
      {sidebarButton && (
        <IconButton
          icon="menu"
          size="sm"
          aria-label={sidebarButton.label}
          onClick={sidebarButton.onClick}
        />
      )}
      <div className="min-w-0 flex-1 md:flex-none md:max-w-[30%]">
        <Location
          space={space}
          spaceRecord={spaceRecord}
          spacesLoading={spacesLoading}
          chat={props.chat}
          isChat={props.isChat}
        />
      </div>
      <button
        type="button"
        onClick={() => setModal("search")}
        aria-label={t("dashboard.search")}
        className="border-line bg-surface-muted text-fg-subtle hover:border-line-strong focus-visible:ring-ring hidden h-9 max-w-md min-w-0 flex-1 items-center gap-2 rounded-lg border px-3 text-sm outline-none focus-visible:ring-[3px] sm:flex"
      >
        <Icon name="search" size={16} />
        <span className="truncate">{t("dashboard.search")}</span>
      </button>
      <IconButton
        icon="search"
        size="sm"
        className="sm:hidden"
        aria-label={t("dashboard.search")}
        onClick={() => setModal("search")}
      />
      <span className="hidden flex-1 md:block" />
      {showMembers && <TopBarMembers space={space} members={members} />}
      {user && !user.deviceId && (
        <Tooltip content={t("dashboard.download_app")} side="bottom">
          <IconButton
            icon="phone"
            size="sm"
            className="hidden sm:inline-flex"
            aria-label={t("dashboard.download_app")}
            onClick={() => setModal("phone")}
          />
        </Tooltip>
      )}
      <Tooltip content={t("dashboard.calendar")} side="bottom">
        <IconButton
          icon="calendar"
          size="sm"
          aria-label={t("dashboard.calendar")}
          aria-pressed={slidebar === "calendar"}
          className={cn(slidebar === "calendar" && "bg-primary-soft text-primary")}
          onClick={() => setSlidebar(slidebar === "calendar" ? null : "calendar")}
        />
      </Tooltip>
      <NotificationsMenu />
      <AvatarMenu space={space} />
    </header>
  );
}
