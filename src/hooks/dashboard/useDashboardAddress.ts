import { useEffect, useMemo, useRef } from "react";
import { useTranslation } from "react-i18next";
import { useLocation, useNavigate, useParams } from "react-router-dom";
import { showToast } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import { decodeAddress, readOneTimeQuery, type DashboardAddress } from "./address";

/** The dashboard address the router is on. */
export function useDashboardAddress(): DashboardAddress & { pathname: string } {
  const { pathname } = useLocation();
  const { project, category, id, id2, chatid } = useParams();
  return useMemo(
    () => ({ ...decodeAddress(pathname, { project, category, id, id2, chatid }), pathname }),
    [pathname, project, category, id, id2, chatid],
  );
}

/**
 * Acts on the keys an address carries for the dashboard's opening (a failure
 * reported by a redirect, a finished calendar sync), then drops them so a
 * reload or Back does not repeat them.
 */
export function useOneTimeQuery(): void {
  const { t } = useTranslation();
  const { pathname, search } = useLocation();
  const navigate = useNavigate();
  const done = useRef(false);

  useEffect(() => {
    if (done.current) return;
    done.current = true;
    const query = readOneTimeQuery(search);
    if (!query.present) return;
    if (query.error !== null) {
      // A plain string: React shows it as text, whatever markup it holds.
      showToast({ variant: "error", title: t("dashboard.error_title"), description: query.error });
    }
    if (query.calendar) {
      showToast({
        variant: "success",
        title: t("dashboard.calendar_synced_title"),
        description: t("dashboard.calendar_synced_text"),
      });
      const { setSlidebar, setModal } = useDashboardStore.getState();
      setSlidebar("calendar");
      setModal("syncCalendar");
    }
    navigate(pathname, { replace: true });
  }, [navigate, pathname, search, t]);
}
