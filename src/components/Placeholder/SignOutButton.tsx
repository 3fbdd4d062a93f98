import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Icon } from "@/cindera";
import { useLogout } from "@/hooks/session/useLogout";

/** Signs out; disabled while the sign-out runs so it is sent once. */
export function SignOutButton() {
  const { t } = useTranslation();
  const { logout } = useLogout();
  const [busy, setBusy] = useState(false);

  const signOut = async () => {
    setBusy(true);
    try {
      await logout();
    } finally {
      setBusy(false);
    }
  };

  return (
    <button
      type="button"
      disabled={busy}
      onClick={() => void signOut()}
      className="text-fg-muted hover:bg-surface-hover hover:text-fg flex items-center gap-2.5 rounded-lg px-3 py-2 text-sm disabled:opacity-60"
    >
      <Icon name="logout" size={16} />
      <span>{t("session.sign_out")}</span>
    </button>
  );
}
