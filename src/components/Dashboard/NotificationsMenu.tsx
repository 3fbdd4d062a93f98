import { useTranslation } from "react-i18next";
import { Icon, IconButton, Menu, MenuContent, MenuLabel, MenuTrigger } from "@/cindera";

/** The notifications bell; the list itself arrives with the notifications screen. */
export function NotificationsMenu() {
  const { t } = useTranslation();
  return (
    <Menu>
      <MenuTrigger asChild>
        <IconButton icon="bell" size="sm" aria-label={t("dashboard.notifications")} />
      </MenuTrigger>
      <MenuContent align="end" className="w-72">
        <MenuLabel>{t("dashboard.notifications")}</MenuLabel>
        <div className="text-fg-muted flex flex-col items-center gap-2 px-4 py-6 text-center text-sm">
          <Icon name="bell" size={24} className="text-fg-subtle" />
          {t("dashboard.no_notifications")}
        </div>
      </MenuContent>
    </Menu>
  );
}
