import type { TeamOnboardingInput } from "@/js/types/graphql";
import { isLocalhost } from "@/utils/helpers/is-localhost";
import { isMeetingRoomPath } from "@/utils/startup/apollo/links/errorPolicy";
import { teamHost, type Place } from "../auth/teamOrigin";

// The decisions of the session start, apart from React so each reads as data.

type Maybe<T> = T | null | undefined;

interface TeamOnboarding {
  role?: Maybe<string>;
  teamSize?: Maybe<string>;
  workType?: Maybe<ReadonlyArray<string>>;
  currentTools?: Maybe<ReadonlyArray<string>>;
  interestedFeatures?: Maybe<ReadonlyArray<string>>;
  initialModal?: Maybe<boolean>;
}

export interface WelcomeInput {
  userId: Maybe<string>;
  team: Maybe<{ id: string; onboarding?: Maybe<TeamOnboarding> }>;
  /** The team last checked on this page. */
  checkedTeamId: string | null;
  pathname: string;
  dialogOpen: boolean;
}

/**
 * - "wait": not now (nothing known yet, already checked, or the moment is wrong);
 * - "seen": the team has had its welcome: only remember it was checked;
 * - "open": remember the check and open the welcome dialog.
 */
export type WelcomeDecision = "wait" | "seen" | "open";

export function welcomeDecision({
  userId,
  team,
  checkedTeamId,
  pathname,
  dialogOpen,
}: WelcomeInput): WelcomeDecision {
  if (!userId || !team || team.id === checkedTeamId) return "wait";
  // Another dialog or a meeting keeps the team unchecked, so it is asked again later.
  if (dialogOpen || isMeetingRoomPath(pathname)) return "wait";
  return team.onboarding?.initialModal === true ? "seen" : "open";
}

/** The team's answers as they stand, marked as welcomed. */
export function welcomedOnboarding(onboarding: Maybe<TeamOnboarding>): TeamOnboardingInput {
  return {
    role: onboarding?.role ?? "",
    teamSize: onboarding?.teamSize ?? "",
    workType: [...(onboarding?.workType ?? [])],
    currentTools: [...(onboarding?.currentTools ?? [])],
    interestedFeatures: [...(onboarding?.interestedFeatures ?? [])],
    initialModal: true,
  };
}

export interface PageAddress extends Place {
  pathname: string;
  search: string;
}

/**
 * Where the page moves to be on its team's web origin, keeping the path and
 * query of the address it was opened with; null when it stays.
 */
export function teamOriginMove(
  slug: Maybe<string>,
  page: PageAddress,
  webDomain: string,
  devHosts?: readonly string[],
): string | null {
  if (isLocalhost(page, devHosts) || isMeetingRoomPath(page.pathname)) return null;
  const host = teamHost(slug, page, webDomain, devHosts);
  if (host.toLowerCase() === page.host.toLowerCase()) return null;
  return `https://${host}${page.pathname}${page.search}`;
}

export type FirstVisitEvent =
  | { kind: "flow"; action: "userCreated" | "userConfirmed"; label: string }
  | { kind: "track"; name: "auth_signup_completed" | "auth_login_successful"; userId: string };

const SOCIAL_LOGINS = new Set(["google", "apple"]);

/** What a visit reports: a new account's confirmation, or a sign-in. */
export function firstVisitEvents(user: {
  id: string;
  logged?: Maybe<boolean>;
  login?: Maybe<string>;
}): FirstVisitEvent[] {
  if (user.logged !== false) {
    return [{ kind: "track", name: "auth_login_successful", userId: user.id }];
  }
  const method = user.login ?? "email";
  return [
    // An account made through a provider was created on its first visit.
    ...(SOCIAL_LOGINS.has(method)
      ? [{ kind: "flow", action: "userCreated", label: method } as const]
      : []),
    { kind: "flow", action: "userConfirmed", label: method },
    { kind: "track", name: "auth_signup_completed", userId: user.id },
  ];
}

export type SignOutDestination = { kind: "app"; path: string } | { kind: "site"; url: string };

/**
 * After signing out: the sign-in page on a development origin, the public
 * website elsewhere. A sign-out the service did not confirm stays in the app,
 * so the user can read why.
 */
export function signOutDestination(
  page: Place,
  confirmed: boolean,
  website: string,
  devHosts?: readonly string[],
): SignOutDestination {
  if (!confirmed || isLocalhost(page, devHosts)) return { kind: "app", path: "/signin" };
  return { kind: "site", url: website };
}
