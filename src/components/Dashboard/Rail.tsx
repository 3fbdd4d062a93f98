import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router-dom";
import { Avatar, Icon, Skeleton, Tooltip, cn, type IconName } from "@/cindera";
import { dashboardPath, type RailItem, type RailSection } from "@/hooks/dashboard/address";
import { PRODUCT_LOGO, pictureUrl, teamName } from "@/hooks/dashboard/records";
import type { ChatEntry } from "@/hooks/dashboard/useRecentChats";
import { useTeamCurrent } from "@/hooks/teams/useTeamCurrent";
import { TeamMenu } from "./TeamMenu";

const SECTIONS: readonly { id: RailSection; icon: IconName }[] = [
  { id: "overview", icon: "home" },
  { id: "tasks", icon: "tasks" },
  { id: "docs", icon: "doc" },
  { id: "files", icon: "folder" },
  { id: "meets", icon: "video" },
];

const RECENT_CHATS = 5;

export interface RailProps {
  space: string | null;
  active: RailItem | null;
  chats: readonly ChatEntry[];
  /** The rail button under the pointer, for the sidebar's preview. */
  onHover: (item: RailItem | null) => void;
}

const itemClass =
  "flex w-14 flex-col items-center gap-1 rounded-xl py-1.5 text-[10px] leading-3 font-medium text-white/80 " +
  "outline-none hover:bg-(--theme-hover) hover:text-white focus-visible:ring-2 focus-visible:ring-white/80 " +
  "aria-[current=page]:bg-(--theme-active) aria-[current=page]:text-white";

function RailLink({
  to,
  icon,
  label,
  current,
  onHover,
  item,
}: {
  to: string;
  icon: IconName;
  label: string;
  current: boolean;
  onHover: (item: RailItem | null) => void;
  item: RailItem;
}) {
  return (
    <Link
      to={to}
      aria-current={current ? "page" : undefined}
      className={itemClass}
      onPointerEnter={() => onHover(item)}
      onFocus={() => onHover(item)}
    >
      <Icon name={icon} size={20} />
      <span className="max-w-full truncate px-0.5">{label}</span>
    </Link>
  );
}

function Separator() {
  return <hr aria-hidden className="my-1 w-8 border-white/20" />;
}

/** The team button in the rail: the team's logo, else the product's. */
function TeamButton(): ReactNode {
  const { t } = useTranslation();
  const { team, loading } = useTeamCurrent();
  if (!team && loading) return <Skeleton shape="rect" className="size-10 rounded-xl bg-white/20" />;
  const name = teamName(team?.name);
  return (
    <TeamMenu side="right">
      <button
        type="button"
        aria-label={t("dashboard.team_menu", { name })}
        className="rounded-xl outline-none focus-visible:ring-2 focus-visible:ring-white/80"
      >
        <Avatar
          src={pictureUrl(team?.logo) ?? PRODUCT_LOGO}
          name={name}
          shape="square"
          size="md"
          className="bg-white"
        />
      </button>
    </TeamMenu>
  );
}

/** The dashboard's sections, "Ask AI", and the chats with the most recent ones. */
export function Rail({ space, active, chats, onHover }: RailProps) {
  const { t } = useTranslation();
  const latest = chats[0];
  return (
    <nav
      aria-label={t("dashboard.sections")}
      className="flex h-full w-[72px] shrink-0 flex-col items-center gap-1 overflow-y-auto bg-linear-to-b from-(--theme-gradient-from) to-(--theme-gradient-to) py-3 text-white [scrollbar-width:none]"
    >
      <div className="mb-2">
        <TeamButton />
      </div>
      {SECTIONS.map(({ id, icon }) => (
        <RailLink
          key={id}
          item={id}
          icon={icon}
          to={id === "overview" ? dashboardPath(space) : dashboardPath(space, id)}
          label={t(`sidebar.${id}`)}
          current={active === id}
          onHover={onHover}
        />
      ))}
      <Separator />
      <RailLink
        item="ai"
        icon="sparkles"
        to="/chats?type=ai"
        label={t("sidebar.ask_ai")}
        current={false}
        onHover={onHover}
      />
      <Separator />
      <RailLink
        item="chats"
        icon="chat"
        to={latest ? `/chats/${latest.id}?type=all` : "/chats?type=all"}
        label={t("sidebar.chats")}
        current={active === "chats"}
        onHover={onHover}
      />
      <ul
        className="mt-1 flex flex-col items-center gap-1.5"
        aria-label={t("dashboard.recent_chats")}
      >
        {chats.slice(0, RECENT_CHATS).map((chat) => (
          <li key={chat.id} onPointerEnter={() => onHover("chats")}>
            <Tooltip content={chat.name} side="right">
              <Link
                to={`/chats/${chat.id}?type=all`}
                aria-label={chat.name}
                onFocus={() => onHover("chats")}
                className={cn(
                  "relative block rounded-full outline-none focus-visible:ring-2 focus-visible:ring-white/80",
                )}
              >
                <Avatar src={chat.picture} name={chat.name} size="sm" />
                {chat.unread > 0 && (
                  <span
                    aria-hidden
                    className="bg-danger absolute -top-0.5 -right-0.5 size-2.5 rounded-full ring-2 ring-white/80"
                  />
                )}
              </Link>
            </Tooltip>
          </li>
        ))}
      </ul>
    </nav>
  );
}
