import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Icon } from "@/cindera";
import { useUserSettings } from "@/hooks/users/useUserSettings";

/** The dark-mode switch; the page turns at once and turns back if saving fails. */
export function DarkModeToggle() {
  const { t } = useTranslation();
  const { getSetting, handleDarkMode } = useUserSettings();
  const [saving, setSaving] = useState(false);
  const dark = getSetting("darkmode");

  const toggle = async () => {
    setSaving(true);
    try {
      await handleDarkMode();
    } finally {
      setSaving(false);
    }
  };

  return (
    <button
      type="button"
      aria-pressed={dark}
      disabled={saving}
      onClick={() => void toggle()}
      className="text-fg-muted hover:bg-surface-hover hover:text-fg flex items-center gap-2.5 rounded-lg px-3 py-2 text-sm disabled:opacity-60"
    >
      <Icon name={dark ? "sun" : "moon"} size={16} />
      <span>{t("placeholder.dark_mode")}</span>
    </button>
  );
}
