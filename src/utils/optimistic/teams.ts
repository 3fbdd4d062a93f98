import type { TeamData, UserData } from "@/js/types/records";
import { ONBOARDING_STEPS } from "@/js/utils/records";
import {
  DEFAULT_TEAM_LOGO,
  given,
  nowIso,
  pick,
  ref,
  refs,
  text,
  type Cached,
  type Maybe,
  type Vars,
} from "./shared";
import { tempTeamId, tempUserId } from "./tempIds";

type Id = string;

export type OptimisticUser = UserData & { __typename: "User" };
export type OptimisticTeam = TeamData & { __typename: "Team" };

/** The current user overlaid with the edit's variables. */
export type EdiUserVariables = { id: Id } & Record<string, unknown>;

const CHECKLIST_FLAGS = [...ONBOARDING_STEPS, "dismissed"] as const;

export function ediUser(variables: EdiUserVariables): { ediUser: OptimisticUser } {
  const v = variables as Vars;
  const checklist = (v.onboardingChecklist ?? {}) as Record<string, unknown>;
  return {
    ediUser: {
      __typename: "User",
      id: variables.id,
      email: text(v.email),
      language: text(v.language),
      theme: text(v.theme),
      settings: refs("Setting", v.settings),
      firstname: text(v.firstname),
      lastname: text(v.lastname),
      role: text(v.role),
      profileImg: (v.profileImg as string | null | undefined) ?? null,
      logged: v.logged === true,
      login: (v.login as string | null | undefined) ?? null,
      createdAt: text(v.createdAt) || nowIso(),
      deviceId: (v.deviceId as string | null | undefined) ?? null,
      onboardingChecklist: {
        __typename: "OnboardingChecklist",
        ...Object.fromEntries(CHECKLIST_FLAGS.map((flag) => [flag, checklist[flag] === true])),
      },
    },
  };
}

type Onboarding = NonNullable<TeamData["onboarding"]>;

function onboarding(
  values: Maybe<Record<string, unknown>>,
  cached: Maybe<Record<string, unknown>>,
  now: string,
): Onboarding {
  const v = (values ?? {}) as Vars;
  const c = cached ?? null;
  return {
    __typename: "TeamOnboarding",
    role: pick(v, c, "role", ""),
    teamSize: pick(v, c, "teamSize", ""),
    workType: pick(v, c, "workType", []),
    currentTools: pick(v, c, "currentTools", []),
    interestedFeatures: pick(v, c, "interestedFeatures", []),
    setupWorkspace: pick(v, c, "setupWorkspace", false),
    configureWorkspace: pick(v, c, "configureWorkspace", false),
    initialModal: pick(v, c, "initialModal", false),
    createdAt: pick(v, c, "createdAt", now),
    updatedAt: now,
  };
}

/**
 * A team from the values given, else the cached team, else the defaults of a
 * new team. Members are references; a prediction never empties a team's lists
 * or name while the service works.
 */
function teamFields(id: Id, variables: Vars, cached: Cached, now: string): OptimisticTeam {
  return {
    __typename: "Team",
    id,
    name: pick(variables, cached, "name", ""),
    logo: pick(variables, cached, "logo", DEFAULT_TEAM_LOGO),
    url: pick(variables, cached, "url", "app"),
    storage: pick(variables, cached, "storage", 0),
    ambientAnswers: pick(variables, cached, "ambientAnswers", false),
    brainMention: pick(variables, cached, "brainMention", false),
    reportsAi: pick(variables, cached, "reportsAi", false),
    onboarding: onboarding(
      variables.onboarding as Maybe<Record<string, unknown>>,
      cached?.onboarding as Maybe<Record<string, unknown>>,
      now,
    ),
    users: given(variables, "users") ? refs("User", variables.users) : refs("User", cached?.users),
    invited: given(variables, "invited")
      ? refs("User", variables.invited)
      : refs("User", cached?.invited),
    createdAt: pick(variables, cached, "createdAt", now),
  };
}

export interface ConfigureWorkspaceVariables {
  team?: Maybe<Id>;
  onboarding: Record<string, unknown>;
}

export function configureWorkspace(
  variables: ConfigureWorkspaceVariables,
  cached?: Cached,
): { configureWorkspace: OptimisticTeam } {
  const now = nowIso();
  const id = variables.team || tempTeamId();
  return { configureWorkspace: teamFields(id, { onboarding: variables.onboarding }, cached, now) };
}

export interface SetTeamVariables {
  id?: Maybe<Id>;
  name?: Maybe<string>;
  logo?: Maybe<string>;
  users?: Maybe<unknown[]>;
  invited?: Maybe<unknown[]>;
}

/** A new team: nothing cached to keep. */
export function setTeam(variables: SetTeamVariables): { setTeam: OptimisticTeam } {
  const id = variables.id || tempTeamId();
  const values = { ...variables, logo: variables.logo || DEFAULT_TEAM_LOGO };
  return { setTeam: teamFields(id, values, null, nowIso()) };
}

export interface UpdateTeamVariables {
  team: Id;
  logo?: Maybe<string>;
  url?: Maybe<string>;
  name?: Maybe<string>;
  type?: Maybe<string>;
  user?: Maybe<Id>;
  /** A member to take out of the team. */
  kick?: Maybe<Id>;
  ambientAnswers?: Maybe<boolean>;
  brainMention?: Maybe<boolean>;
  reportsAi?: Maybe<boolean>;
}

function without<T extends { id: string }>(list: T[], userId: Maybe<string>): T[] {
  return userId ? list.filter((user) => user.id !== userId) : list;
}

export function updateTeam(
  variables: UpdateTeamVariables,
  cached?: Cached,
): { updateTeam: OptimisticTeam } {
  const team = teamFields(variables.team, variables as unknown as Vars, cached, nowIso());
  return {
    updateTeam: {
      ...team,
      users: without(team.users ?? [], variables.kick),
      invited: without(team.invited ?? [], variables.kick),
    },
  };
}

export function leaveTeam(
  variables: { team: Id },
  cached?: Cached,
  currentUserId?: Maybe<Id>,
): { leaveTeam: OptimisticTeam } {
  const team = teamFields(variables.team || tempTeamId(), {}, cached, nowIso());
  return {
    leaveTeam: {
      ...team,
      users: without(team.users ?? [], currentUserId),
      invited: without(team.invited ?? [], currentUserId),
    },
  };
}

export function removeUserTeam(
  variables: { user: Id; team: Id },
  cached?: Cached,
): { removeUserTeam: OptimisticTeam } {
  const team = teamFields(variables.team || tempTeamId(), {}, cached, nowIso());
  return {
    removeUserTeam: {
      ...team,
      users: without(team.users ?? [], variables.user),
      invited: without(team.invited ?? [], variables.user),
    },
  };
}

export interface AddUserTeamVariables {
  text?: Maybe<string>;
  email?: Maybe<string>;
  /** An existing user to add. */
  id?: Maybe<Id>;
  type?: Maybe<string>;
}

type InvitedEntry = NonNullable<TeamData["invited"]>[number];

/**
 * The current team with the invitee added to `invited`: an existing user as a
 * reference, a new address as a temporary user.
 */
export function addUserTeam(
  variables: AddUserTeamVariables,
  cached?: Cached,
): { addUserTeam: OptimisticTeam } {
  const teamId = typeof cached?.id === "string" ? cached.id : tempTeamId();
  const team = teamFields(teamId, {}, cached, nowIso());
  const invitee: InvitedEntry = variables.id
    ? (ref("User", variables.id) as InvitedEntry)
    : {
        __typename: "User",
        id: tempUserId(),
        email: variables.email ?? "",
        firstname: "",
        lastname: "",
        profileImg: null,
      };
  const invited = team.invited ?? [];
  const listed = invited.some((user) => user.id === invitee.id);
  return { addUserTeam: { ...team, invited: listed ? invited : [...invited, invitee] } };
}
