// Product events and the team identity of the user and team hooks. They go to
// the tag manager's data layer when the page has one; without it they are
// dropped. Reports are fire-and-forget: they never change what the hooks do.

type DataLayerWindow = Window & { dataLayer?: { push(entry: object): unknown } };

export type ProductEvent =
  | "user_profile_updated"
  | "user_language_updated"
  | "user_setting_updated"
  | "team_created"
  | "team_updated"
  | "team_user_added"
  | "team_left"
  // Session start and sign-out.
  | "auth_login_successful"
  | "auth_signup_completed"
  | "auth_logout"
  | "user_device_token_updated";

function push(entry: object): void {
  try {
    (window as DataLayerWindow).dataLayer?.push(entry);
  } catch (error) {
    console.warn("Could not report a product event:", error);
  }
}

export function track(name: ProductEvent, properties: Record<string, unknown> = {}): void {
  push({ event: name, path: window.location.pathname, ...properties });
}

interface TeamLike {
  id: string;
  users?: readonly unknown[] | null;
}

/** Who the user is working as: their current team and how many teams they have. */
export function identifyTeam(
  team: TeamLike,
  teams: readonly TeamLike[],
  user: { id: string; email?: string | null },
): void {
  push({
    event: "team_identity",
    userID: user.id,
    email: user.email ?? "",
    currentTeamId: team.id,
    numberOfTeams: teams.length,
    numberOfUsers: team.users?.length ?? 0,
  });
}

/** Who is using the app; null forgets the identity (sign-out). */
export function identifyUser(user: { id: string; email?: string | null } | null): void {
  push({ event: "user_identity", userID: user?.id ?? "", email: user?.email ?? "" });
}

/** A step of the get-started funnel, labelled with the sign-in method. */
export function getStartedFlow(action: "userCreated" | "userConfirmed", label: string): void {
  push({ event: "getStartedFlow", action, label });
}
