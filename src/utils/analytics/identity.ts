import { APP_VERSION } from "@/utils/constants/settings";
import { getDisplayMode } from "@/utils/helpers/environment";
import { environmentDefaults, type BrowserFacts, type EnvironmentDefaults } from "./environment";
import { experiments } from "./experiments";

// Who the experiments client reports as: the signed-in user, the browser,
// and the team the user is working in.

export type CustomValue = string | number | boolean;

export interface StatsigUser {
  userID: string;
  email?: string;
  userAgent?: string;
  locale?: string;
  country?: string;
  appVersion?: string;
  custom?: Record<string, CustomValue>;
  customIDs?: Record<string, string>;
}

export interface IdentityUser {
  id?: string | null;
  email?: string | null;
  firstname?: string | null;
  lastname?: string | null;
  login?: string | null;
  profileImg?: string | null;
  language?: string | null;
  deviceId?: string | null;
  settings?: ReadonlyArray<{ name: string; active: boolean } | null> | null;
}

export interface IdentityTeam {
  id: string;
  users?: readonly unknown[] | null;
}

function base(
  user: { id?: string | null; email?: string | null },
  env: EnvironmentDefaults,
): StatsigUser & { custom: Record<string, CustomValue> } {
  const { custom, ...defaults } = env;
  const own: Record<string, CustomValue> = { ...custom };
  return { userID: user.id ?? "", email: user.email ?? "", ...defaults, custom: own };
}

const USER_FIELDS = [
  "id",
  "email",
  "firstname",
  "lastname",
  "login",
  "profileImg",
  "language",
  "deviceId",
] as const;

/** The reported user for a user record; an empty record signs the identity out. */
export function userIdentity(user: IdentityUser, env: EnvironmentDefaults): StatsigUser {
  const identity = base(user, env);
  for (const field of USER_FIELDS) {
    const value = user[field];
    if (typeof value === "string") identity.custom[field] = value;
  }
  for (const setting of user.settings ?? []) {
    if (setting) identity.custom[`setting_${setting.name}`] = setting.active;
  }
  return identity;
}

/** The reported user while working in a team. */
export function teamIdentity(
  team: IdentityTeam,
  teams: readonly IdentityTeam[],
  user: { id: string; email?: string | null },
  env: EnvironmentDefaults,
): StatsigUser {
  const identity = base(user, env);
  identity.custom.currentTeamId = team.id;
  identity.custom.numberOfTeams = teams.length;
  identity.custom.numberOfUsers = team.users?.length ?? 0;
  return { ...identity, customIDs: { currentTeamId: team.id } };
}

function browserFacts(): BrowserFacts {
  return {
    userAgent: navigator.userAgent,
    language: navigator.language,
    platform: navigator.platform,
    timezone: Intl.DateTimeFormat().resolvedOptions().timeZone,
    screenWidth: window.screen.width,
    screenHeight: window.screen.height,
    displayMode: getDisplayMode() === "standalone" ? "standalone" : "browser",
  };
}

function currentEnvironment(): EnvironmentDefaults {
  return environmentDefaults(browserFacts(), APP_VERSION);
}

/** Reports as this user; sign-out passes an empty user. */
export function updateUser(user: IdentityUser): void {
  if (experiments.status === "off") return;
  experiments.setUser(userIdentity(user, currentEnvironment()));
}

/** Reports as this user working in this team. */
export function updateTeam(
  team: IdentityTeam,
  teams: readonly IdentityTeam[],
  user: { id: string; email?: string | null },
): void {
  if (experiments.status === "off") return;
  experiments.setUser(teamIdentity(team, teams, user, currentEnvironment()));
}
