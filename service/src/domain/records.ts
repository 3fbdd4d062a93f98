// Shapes of the GraphQL records as the resolvers return them. Fields a caller
// may not see are simply absent (they read as null).

export interface SettingRecord {
  id: string;
  name: string;
  active: boolean;
}

export interface OnboardingChecklistRecord {
  learnBasics: boolean;
  inviteTeam: boolean;
  joinCommunity: boolean;
  checkoutAiAgents: boolean;
  askAiForHelp: boolean;
  downloadApp: boolean;
  personalizePlatform: boolean;
  dismissed: boolean;
}

export interface TeamRef {
  id: string;
  url?: string;
}

export interface UserRecord {
  id: string;
  email?: string;
  firstname?: string;
  lastname?: string;
  profileImg?: string | null;
  isAuth?: boolean;
  language?: string | null;
  theme?: string | null;
  settings?: SettingRecord[];
  role?: string | null;
  logged?: boolean;
  login?: string | null;
  createdAt?: string;
  deviceId?: string | null;
  onboardingChecklist?: OnboardingChecklistRecord | null;
  description?: string | null;
  rate?: number | null;
  currency?: string | null;
  resume?: Record<string, unknown> | null;
  team?: TeamRecord | TeamRef | null;
}

export interface TeamOnboardingRecord {
  role?: string | null;
  teamSize?: string | null;
  workType?: string[];
  currentTools?: string[];
  interestedFeatures?: string[];
  setupWorkspace?: boolean;
  configureWorkspace?: boolean;
  initialModal?: boolean;
  createdAt?: string | null;
  updatedAt?: string | null;
}

export interface TeamRecord {
  id: string;
  name: string;
  logo: string | null;
  url: string;
  storage?: number;
  users?: UserRecord[];
  invited?: UserRecord[];
  ambientAnswers?: boolean;
  brainMention?: boolean;
  reportsAi?: boolean;
  onboarding?: TeamOnboardingRecord | null;
  createdAt?: string;
}

export interface ProjectRecord {
  id: string;
  name: string;
  logo: string | null;
  color: string | null;
  letter?: string;
  isPersonal?: boolean;
  position?: number | null;
  updated?: string | null;
  unread?: number;
  lastMessage?: string | null;
  createdAt?: string;
  updatedAt?: string;
  users?: UserRecord[];
  description?: string | null;
  type?: string | null;
  key?: string | null;
}

export interface PrivatRecord {
  id: string;
  name: string | null;
  logo: string | null;
  inactive: boolean;
  updated: string | null;
  unread: number;
  lastMessage: string | null;
  createdAt: string;
  users: UserRecord[];
}

export interface MeetingroomRecord {
  id: string;
  name: string;
  author: UserRecord | null;
  team: TeamRef;
  lastMessage?: string | null;
  updated?: string | null;
  unread?: number;
  createdAt?: string;
  updatedAt?: string;
}

export interface TagRecord {
  id: string;
  name: string;
  color: string | null;
  isSprint: boolean;
  tasks: { id: string }[];
  project: { id: string };
}

export interface IdRef {
  id: string;
}

export const refOf = (id: string | null): IdRef | null => (id === null ? null : { id });

/** Columns of a joined author (alias a) that make the author's card. */
export const AUTHOR_SELECTION = [
  "a.id as authorId",
  "a.firstname as authorFirstname",
  "a.lastname as authorLastname",
  "a.profile_img as authorProfileImg",
] as const;

export interface AuthorColumns {
  authorId: string | null;
  authorFirstname: string | null;
  authorLastname: string | null;
  authorProfileImg: string | null;
}

export function authorOf(row: AuthorColumns): UserRecord | null {
  if (row.authorId === null) return null;
  return {
    id: row.authorId,
    firstname: row.authorFirstname ?? "",
    lastname: row.authorLastname ?? "",
    profileImg: row.authorProfileImg,
  };
}
