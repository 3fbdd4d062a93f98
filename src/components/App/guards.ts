// Who may see which route, decided apart from React so each rule reads as data.

export interface Visitor {
  /** The "user" cookie is present and the service has not refused it. */
  authenticated: boolean;
  /** On a phone ("ios" or "android"). */
  mobile: boolean;
}

/**
 * - "accountEntry": sign-in and the password and sign-up follow-up pages;
 * - "dashboard": every dashboard address;
 * - "root": "/", which only forwards.
 */
export type GuardedRoute = "accountEntry" | "dashboard" | "root";

export type RouteDecision = { show: true } | { show: false; redirectTo: string };

const SHOW: RouteDecision = { show: true };
const to = (redirectTo: string): RouteDecision => ({ show: false, redirectTo });

export function decideRoute(
  route: GuardedRoute,
  { authenticated, mobile }: Visitor,
): RouteDecision {
  switch (route) {
    case "accountEntry":
      // A phone may sign in again to hand a fresh session to the mobile app.
      return !authenticated || mobile ? SHOW : to("/");
    case "dashboard":
      return authenticated ? SHOW : to("/signin");
    case "root":
      if (mobile) return to("/redirect");
      return to(authenticated ? "/overview" : "/signin");
  }
}
