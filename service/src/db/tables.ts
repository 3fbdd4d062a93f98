import type { Generated } from "kysely";

// Row shapes of every table, as both dialects store them: date-times are
// ISO-8601 text, Booleans 0/1 integers, nested values JSON text.
// Columns with a default are Generated (optional on insert).

export interface AccountTokensTable {
  id: string;
  user_id: string;
  purpose: string;
  token_hash: string;
  invitation_id: string | null;
  created_at: string;
  expires_at: string;
  used_at: string | null;
}

export interface DocsTable {
  id: string;
  project_id: string;
  folder_id: string | null;
  task_id: string | null;
  title: Generated<string>;
  emoji: string | null;
  cover: string | null;
  shared: Generated<number>;
  has_yjs_state: Generated<number>;
  yjs_state: Buffer | null;
  description: string | null;
  author_id: string | null;
  created_at: string;
  updated_at: string;
}

export interface EventGuestsTable {
  event_id: string;
  email: string;
}

export interface EventUsersTable {
  event_id: string;
  user_id: string;
  status: string;
}

export interface EventsTable {
  id: string;
  team_id: string;
  title: string;
  description: string | null;
  start_date: string;
  end_date: string;
  type: string | null;
  recurring: Generated<string>;
  location: string | null;
  meetingroom_id: string | null;
  project_id: string | null;
  author_id: string | null;
  created_at: string;
  updated_at: string;
}

export interface FilesTable {
  id: string;
  team_id: string;
  project_id: string | null;
  privat_id: string | null;
  task_id: string | null;
  folder_id: string | null;
  name: string;
  type: string | null;
  size: Generated<number>;
  shared: Generated<number>;
  url: string | null;
  location: string | null;
  base64: string | null;
  duration: number | null;
  category: string | null;
  author_id: string | null;
  created_at: string;
  updated_at: string;
  code: string | null;
}

export interface FoldersTable {
  id: string;
  project_id: string;
  task_id: string | null;
  parent_id: string | null;
  type: string;
  name: string;
  level: Generated<number>;
  author_id: string | null;
  created_at: string;
  updated_at: string;
}

export interface InvitationsTable {
  id: string;
  team_id: string;
  project_id: string | null;
  email: string;
  user_id: string | null;
  token_hash: string;
  invited_by: string | null;
  created_at: string;
  expires_at: string;
  accepted_at: string | null;
}

export interface MailOutboxTable {
  id: string;
  kind: string;
  recipient: string;
  subject: string;
  body: string;
  payload: string | null;
  created_at: string;
  sent_at: string | null;
  attempts: Generated<number>;
  last_error: string | null;
}

export interface MeetingroomReadsTable {
  meetingroom_id: string;
  user_id: string;
  updated: string;
}

export interface MeetingroomsTable {
  id: string;
  team_id: string;
  name: string;
  author_id: string | null;
  created_at: string;
  updated_at: string;
}

export interface MessageEntitiesTable {
  id: string;
  message_id: string;
  type: string | null;
  id_mention: string | null;
  label: string | null;
  start_offset: number | null;
  end_offset: number | null;
  position: number;
}

export interface MessagesTable {
  id: string;
  author_id: string | null;
  body: Generated<string>;
  type: Generated<string>;
  privat_id: string | null;
  project_id: string | null;
  task_id: string | null;
  meetingroom_id: string | null;
  file_id: string | null;
  parent_id: string | null;
  deleted: Generated<number>;
  created_at: string;
  updated_at: string;
}

export interface OauthRequestsTable {
  id: string;
  provider: string;
  nonce_hash: string;
  hand_off: string;
  created_at: string;
  expires_at: string;
  used_at: string | null;
}

export interface PrivatMembersTable {
  privat_id: string;
  user_id: string;
  updated: string | null;
}

export interface PrivatsTable {
  id: string;
  team_id: string;
  name: string | null;
  logo: string | null;
  inactive: Generated<number>;
  created_at: string;
  updated_at: string;
}

export interface ProjectMembersTable {
  project_id: string;
  user_id: string;
  position: number | null;
  updated: string | null;
  created_at: string;
}

export interface ProjectsTable {
  id: string;
  team_id: string;
  name: string;
  logo: string | null;
  color: string | null;
  description: string | null;
  type: string | null;
  key: string | null;
  is_personal: Generated<number>;
  owner_id: string | null;
  created_at: string;
  updated_at: string;
}

export interface ReactionsTable {
  id: string;
  message_id: string;
  user_id: string;
  emoji: string;
  created_at: string;
}

export interface SessionsTable {
  id: string;
  user_id: string;
  token_hash: string;
  ws_token_hash: string;
  created_at: string;
  refreshed_at: string;
  expires_at: string;
  refresh_expires_at: string;
  ws_generation: Generated<number>;
  ws_rotated_at: string | null;
  prev_ws_token_hash: string | null;
  prev_ws_valid_until: string | null;
  push_token: string | null;
}

export interface SettingsTable {
  id: string;
  user_id: string;
  name: string;
  active: number;
  created_at: string;
  updated_at: string;
}

export interface TagsTable {
  id: string;
  project_id: string;
  name: string;
  color: string | null;
  is_sprint: Generated<number>;
  author_id: string | null;
  created_at: string;
  updated_at: string;
}

export interface TaskFollowersTable {
  task_id: string;
  user_id: string;
}

export interface TaskReadsTable {
  task_id: string;
  user_id: string;
  updated: string;
}

export interface TaskStatesTable {
  id: string;
  project_id: string;
  value: string;
  position: number;
  icon: number;
  created_at: string;
}

export interface TaskTagsTable {
  task_id: string;
  tag_id: string;
}

export interface TaskUsersTable {
  task_id: string;
  user_id: string;
}

export interface TasksTable {
  id: string;
  project_id: string;
  id_code: string | null;
  name: string;
  color: Generated<string>;
  cover: string | null;
  route: string | null;
  description: string | null;
  has_yjs_state: Generated<number>;
  yjs_state: Buffer | null;
  position_section: number | null;
  position_asignee: number | null;
  position_duedate: number | null;
  user_position: number | null;
  state_id: string | null;
  state: string | null;
  priority: number | null;
  deadline: string | null;
  completed_at: string | null;
  length_minutes: number | null;
  length_hours: number | null;
  length_days: number | null;
  length_weeks: number | null;
  recurrent_frequency: string | null;
  recurrent_amount: number | null;
  parent_task_id: string | null;
  sprint_id: string | null;
  author_id: string | null;
  created_at: string;
  updated_at: string;
}

export interface TimeEntriesTable {
  id: string;
  task_id: string;
  user_id: string | null;
  /** Seconds. */
  duration: number;
  description: string | null;
  start_time: string;
  created_at: string;
}

export interface TeamMembersTable {
  team_id: string;
  user_id: string;
  status: string;
  invited_by: string | null;
  created_at: string;
}

export interface TeamsTable {
  id: string;
  name: string;
  logo: string | null;
  url: string | null;
  ambient_answers: Generated<number>;
  brain_mention: Generated<number>;
  reports_ai: Generated<number>;
  onboarding: string | null;
  created_by: string | null;
  created_at: string;
  updated_at: string;
}

export interface UsersTable {
  id: string;
  email: string;
  password_hash: string | null;
  firstname: Generated<string>;
  lastname: Generated<string>;
  profile_img: string | null;
  language: string | null;
  theme: string | null;
  role: string | null;
  logged: Generated<number>;
  login: string | null;
  device_id: string | null;
  onboarding_checklist: string | null;
  is_auth: Generated<number>;
  description: string | null;
  rate: number | null;
  currency: string | null;
  resume: string | null;
  current_team_id: string | null;
  created_at: string;
  updated_at: string;
}

export interface RelayedEventsTable {
  id: string;
  body: string;
  created_at: string;
}

export interface AiRateBucketsTable {
  key: string;
  tokens: number;
  at: number;
  admitted: number;
}

export interface OauthStandInCodesTable {
  code_hash: string;
  provider: string;
  identity: string;
  expires_at: string;
}

export interface Tables {
  ai_rate_buckets: AiRateBucketsTable;
  account_tokens: AccountTokensTable;
  docs: DocsTable;
  event_guests: EventGuestsTable;
  event_users: EventUsersTable;
  events: EventsTable;
  files: FilesTable;
  folders: FoldersTable;
  invitations: InvitationsTable;
  mail_outbox: MailOutboxTable;
  meetingroom_reads: MeetingroomReadsTable;
  meetingrooms: MeetingroomsTable;
  message_entities: MessageEntitiesTable;
  messages: MessagesTable;
  oauth_requests: OauthRequestsTable;
  oauth_stand_in_codes: OauthStandInCodesTable;
  privat_members: PrivatMembersTable;
  privats: PrivatsTable;
  project_members: ProjectMembersTable;
  projects: ProjectsTable;
  reactions: ReactionsTable;
  relayed_events: RelayedEventsTable;
  sessions: SessionsTable;
  settings: SettingsTable;
  tags: TagsTable;
  task_followers: TaskFollowersTable;
  task_reads: TaskReadsTable;
  task_states: TaskStatesTable;
  task_tags: TaskTagsTable;
  task_users: TaskUsersTable;
  tasks: TasksTable;
  team_members: TeamMembersTable;
  teams: TeamsTable;
  time_entries: TimeEntriesTable;
  users: UsersTable;
}
