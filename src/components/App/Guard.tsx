import type { ReactNode } from "react";
import { Navigate, useLocation } from "react-router-dom";
import { isMobile } from "@/utils/helpers/environment";
import { hasLiveSession } from "@/utils/startup/sessionRejection";
import { decideRoute, type GuardedRoute } from "./guards";

export function currentVisitor() {
  return { authenticated: hasLiveSession(), mobile: isMobile() };
}

/** Shows its page or moves on, keeping the query string and replacing the history entry. */
export function Guard({ route, children }: { route: GuardedRoute; children?: ReactNode }) {
  const { search } = useLocation();
  const decision = decideRoute(route, currentVisitor());
  if (!decision.show) return <Navigate to={{ pathname: decision.redirectTo, search }} replace />;
  return <>{children}</>;
}
