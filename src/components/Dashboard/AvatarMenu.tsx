import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router-dom";
import {
  Avatar,
  Menu,
  MenuCheckboxItem,
  MenuContent,
  MenuItem,
  MenuLabel,
  MenuSeparator,
  MenuTrigger,
  Skeleton,
  showToast,
} from "@/cindera";
import { dashboardPath } from "@/hooks/dashboard/address";
import { FEEDBACK_URL } from "@/hooks/dashboard/links";
import { personName, pictureUrl } from "@/hooks/dashboard/records";
import { useLogout } from "@/hooks/session/useLogout";
import { useCurrentUser } from "@/hooks/users/useCurrentUser";
import { useUserSettings } from "@/hooks/users/useUserSettings";
import { openSupportChat } from "@/utils/analytics/supportChat";
import { openWindow } from "@/utils/helpers/open-window";

/** The user's menu: preferences, feedback, support, dark mode and logout. */
export function AvatarMenu({ space }: { space: string | null }) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { user, loading } = useCurrentUser();
  const { getSetting, handleDarkMode } = useUserSettings();
  const { logout } = useLogout();
  const [saving, setSaving] = useState(false);
  const dark = getSetting("darkmode");

  if (!user && loading) return <Skeleton shape="circle" className="size-8" />;
  const name = personName(user);

  const toggleDark = async () => {
    setSaving(true);
    try {
      await handleDarkMode();
    } finally {
      setSaving(false);
    }
  };

  const support = () => {
    if (!openSupportChat()) {
      showToast({
        title: t("dashboard.live_support"),
        description: t("dashboard.support_unavailable"),
      });
    }
  };

  return (
    <Menu>
      <MenuTrigger asChild>
        <button
          type="button"
          aria-label={t("dashboard.account_menu")}
          className="focus-visible:ring-ring shrink-0 rounded-full outline-none focus-visible:ring-[3px]"
        >
          <Avatar src={pictureUrl(user?.profileImg)} name={name} size="sm" />
        </button>
      </MenuTrigger>
      <MenuContent align="end" className="w-60">
        <MenuLabel className="flex flex-col">
          <span className="text-fg truncate text-sm">{name}</span>
          <span className="truncate">{user?.email}</span>
        </MenuLabel>
        <MenuSeparator />
        <MenuItem icon="settings" onSelect={() => navigate(dashboardPath(space, "profile"))}>
          {t("dashboard.preferences")}
        </MenuItem>
        <MenuItem
          icon="external"
          onSelect={() => void openWindow({ url: FEEDBACK_URL, mode: "external" })}
        >
          {t("dashboard.feedback")}
        </MenuItem>
        <MenuItem icon="info" onSelect={support}>
          {t("dashboard.live_support")}
        </MenuItem>
        <MenuCheckboxItem
          checked={dark}
          disabled={saving}
          // The menu stays open so the switch is seen to turn.
          onSelect={(event) => {
            event.preventDefault();
            void toggleDark();
          }}
        >
          {t("placeholder.dark_mode")}
        </MenuCheckboxItem>
        <MenuSeparator />
        <MenuItem icon="logout" onSelect={() => void logout()}>
          {t("dashboard.logout")}
        </MenuItem>
      </MenuContent>
    </Menu>
  );
}
