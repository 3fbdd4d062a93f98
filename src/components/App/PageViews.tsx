import { useEffect } from "react";
import { useLocation } from "react-router-dom";
import { pageTitleFor, trackPageView } from "@/utils/analytics/pageViews";

/** Reports a virtual page view on every change of the path. */
export function PageViews() {
  const { pathname } = useLocation();
  useEffect(() => {
    trackPageView(pathname, pageTitleFor(pathname));
  }, [pathname]);
  return null;
}
