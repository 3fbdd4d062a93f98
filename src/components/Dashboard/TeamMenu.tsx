import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import {
  Avatar,
  Icon,
  Menu,
  MenuContent,
  MenuItem,
  MenuLabel,
  MenuSeparator,
  MenuTrigger,
  cn,
} from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import { PRODUCT_LOGO, pictureUrl, teamName } from "@/hooks/dashboard/records";
import { useTeam } from "@/hooks/teams/useTeam";
import * as MenuPrimitive from "@radix-ui/react-dropdown-menu";

export interface TeamMenuProps {
  /** The element that opens the menu; it must accept a ref. */
  children: ReactNode;
  side?: "right" | "bottom";
}

/** The user's teams to switch between, then creating a team and its settings. */
export function TeamMenu({ children, side = "bottom" }: TeamMenuProps) {
  const { t } = useTranslation();
  const { team, teams, changeTeam, navigateToTeam } = useTeam();
  const setModal = useDashboardStore((state) => state.setModal);

  return (
    <Menu>
      <MenuTrigger asChild>{children}</MenuTrigger>
      <MenuContent side={side} className="w-72">
        <MenuLabel>{t("dashboard.teams")}</MenuLabel>
        {teams.map((entry) => {
          const current = entry.id === team?.id;
          const name = teamName(entry.name);
          return (
            <MenuPrimitive.Item
              key={entry.id}
              aria-current={current ? "true" : undefined}
              onSelect={() => {
                if (!current) void changeTeam(entry);
              }}
              className={cn(
                "flex cursor-pointer items-center gap-2.5 rounded-lg px-2.5 py-2 text-sm outline-none select-none",
                "data-[highlighted]:bg-surface-hover",
                current && "bg-primary-soft",
              )}
            >
              <Avatar
                src={pictureUrl(entry.logo) ?? PRODUCT_LOGO}
                name={name}
                shape="square"
                size="sm"
              />
              <span className="flex min-w-0 flex-1 flex-col">
                <span className="truncate font-medium">{name}</span>
                <span className="text-fg-subtle text-xs">
                  {t("dashboard.members", { count: entry.invited?.length ?? 0 })}
                </span>
              </span>
              {current && <Icon name="check" size={16} className="text-primary" />}
            </MenuPrimitive.Item>
          );
        })}
        <MenuSeparator />
        <MenuItem icon="plus" onSelect={() => setModal("createTeam")}>
          {t("dashboard.create_team")}
        </MenuItem>
        <MenuItem icon="settings" onSelect={navigateToTeam}>
          {t("dashboard.team_settings")}
        </MenuItem>
      </MenuContent>
    </Menu>
  );
}
