import { schemaChange } from "../migrate.js";

// Date-times are ISO-8601 text (always toISOString(), so text order is time
// order); Booleans are 0/1; small nested values the records carry whole
// (onboarding answers, checklists) are JSON text.
export const initialSchema = schemaChange(
  "0001-initial",
  (t) => `
${t.caselessSetUp}
CREATE TABLE teams (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  logo TEXT,
  url TEXT,
  ambient_answers ${t.integer} NOT NULL DEFAULT 0,
  brain_mention ${t.integer} NOT NULL DEFAULT 0,
  reports_ai ${t.integer} NOT NULL DEFAULT 0,
  onboarding TEXT,
  created_by TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
-- "app" is the shared default origin, every other slug names one team.
CREATE UNIQUE INDEX teams_url ON teams (url) WHERE url IS NOT NULL AND url <> 'app';

CREATE TABLE users (
  id TEXT PRIMARY KEY,
  email ${t.caseless} NOT NULL UNIQUE,
  password_hash TEXT,
  firstname TEXT NOT NULL DEFAULT '',
  lastname TEXT NOT NULL DEFAULT '',
  profile_img TEXT,
  language TEXT,
  theme TEXT,
  role TEXT,
  logged ${t.integer} NOT NULL DEFAULT 0,
  login TEXT,
  device_id TEXT,
  onboarding_checklist TEXT,
  is_auth ${t.integer} NOT NULL DEFAULT 0,
  description TEXT,
  rate ${t.integer},
  currency TEXT,
  resume TEXT,
  current_team_id TEXT REFERENCES teams (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);

CREATE TABLE settings (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  active ${t.integer} NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  UNIQUE (user_id, name)
);

-- Members and invitations: an invited person has an account row (not yet
-- confirmed) and status 'invited' until they join.
CREATE TABLE team_members (
  team_id TEXT NOT NULL REFERENCES teams (id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  status TEXT NOT NULL CHECK (status IN ('active', 'invited')),
  invited_by TEXT REFERENCES users (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  PRIMARY KEY (team_id, user_id)
);
CREATE INDEX team_members_user ON team_members (user_id);

CREATE TABLE projects (
  id TEXT PRIMARY KEY,
  team_id TEXT NOT NULL REFERENCES teams (id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  logo TEXT,
  color TEXT,
  description TEXT,
  type TEXT,
  key TEXT,
  is_personal ${t.integer} NOT NULL DEFAULT 0,
  owner_id TEXT REFERENCES users (id) ON DELETE CASCADE,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  CHECK (is_personal = 0 OR owner_id IS NOT NULL)
);
CREATE INDEX projects_team ON projects (team_id);
-- One personal space per user and team.
CREATE UNIQUE INDEX projects_personal ON projects (team_id, owner_id) WHERE is_personal = 1;

CREATE TABLE project_members (
  project_id TEXT NOT NULL REFERENCES projects (id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  position ${t.real},
  updated TEXT,
  created_at TEXT NOT NULL,
  PRIMARY KEY (project_id, user_id)
);
CREATE INDEX project_members_user ON project_members (user_id);

CREATE TABLE privats (
  id TEXT PRIMARY KEY,
  team_id TEXT NOT NULL REFERENCES teams (id) ON DELETE CASCADE,
  name TEXT,
  logo TEXT,
  inactive ${t.integer} NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX privats_team ON privats (team_id);

CREATE TABLE privat_members (
  privat_id TEXT NOT NULL REFERENCES privats (id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  updated TEXT,
  PRIMARY KEY (privat_id, user_id)
);
CREATE INDEX privat_members_user ON privat_members (user_id);

CREATE TABLE meetingrooms (
  id TEXT PRIMARY KEY,
  team_id TEXT NOT NULL REFERENCES teams (id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  author_id TEXT REFERENCES users (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX meetingrooms_team ON meetingrooms (team_id);

CREATE TABLE meetingroom_reads (
  meetingroom_id TEXT NOT NULL REFERENCES meetingrooms (id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  updated TEXT NOT NULL,
  PRIMARY KEY (meetingroom_id, user_id)
);

CREATE TABLE task_states (
  id TEXT PRIMARY KEY,
  project_id TEXT NOT NULL REFERENCES projects (id) ON DELETE CASCADE,
  value TEXT NOT NULL,
  position ${t.integer} NOT NULL,
  icon ${t.integer} NOT NULL CHECK (icon BETWEEN 1 AND 12),
  created_at TEXT NOT NULL
);
CREATE INDEX task_states_project ON task_states (project_id);

CREATE TABLE tags (
  id TEXT PRIMARY KEY,
  project_id TEXT NOT NULL REFERENCES projects (id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  color TEXT,
  is_sprint ${t.integer} NOT NULL DEFAULT 0,
  author_id TEXT REFERENCES users (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX tags_project ON tags (project_id);

CREATE TABLE tasks (
  id TEXT PRIMARY KEY,
  project_id TEXT NOT NULL REFERENCES projects (id) ON DELETE CASCADE,
  id_code TEXT,
  name TEXT NOT NULL,
  color TEXT NOT NULL DEFAULT '#D5E1E4',
  cover TEXT,
  route TEXT,
  description TEXT,
  has_yjs_state ${t.integer} NOT NULL DEFAULT 0,
  yjs_state ${t.blob},
  position_section ${t.real},
  position_asignee ${t.real},
  position_duedate ${t.real},
  user_position ${t.real},
  state_id TEXT REFERENCES task_states (id) ON DELETE SET NULL,
  state TEXT,
  priority ${t.integer} CHECK (priority IS NULL OR priority BETWEEN 0 AND 3),
  deadline TEXT,
  completed_at TEXT,
  length_minutes ${t.integer},
  length_hours ${t.integer},
  length_days ${t.integer},
  length_weeks ${t.integer},
  recurrent_frequency TEXT,
  recurrent_amount ${t.integer},
  parent_task_id TEXT REFERENCES tasks (id) ON DELETE CASCADE,
  sprint_id TEXT REFERENCES tags (id) ON DELETE SET NULL,
  author_id TEXT REFERENCES users (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  UNIQUE (project_id, id_code)
);
CREATE INDEX tasks_project ON tasks (project_id);
CREATE INDEX tasks_parent ON tasks (parent_task_id);

CREATE TABLE task_users (
  task_id TEXT NOT NULL REFERENCES tasks (id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  PRIMARY KEY (task_id, user_id)
);
CREATE TABLE task_followers (
  task_id TEXT NOT NULL REFERENCES tasks (id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  PRIMARY KEY (task_id, user_id)
);
CREATE TABLE task_tags (
  task_id TEXT NOT NULL REFERENCES tasks (id) ON DELETE CASCADE,
  tag_id TEXT NOT NULL REFERENCES tags (id) ON DELETE CASCADE,
  PRIMARY KEY (task_id, tag_id)
);
CREATE TABLE task_reads (
  task_id TEXT NOT NULL REFERENCES tasks (id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  updated TEXT NOT NULL,
  PRIMARY KEY (task_id, user_id)
);

CREATE TABLE folders (
  id TEXT PRIMARY KEY,
  project_id TEXT NOT NULL REFERENCES projects (id) ON DELETE CASCADE,
  task_id TEXT REFERENCES tasks (id) ON DELETE CASCADE,
  parent_id TEXT REFERENCES folders (id) ON DELETE CASCADE,
  type TEXT NOT NULL,
  name TEXT NOT NULL,
  level ${t.integer} NOT NULL DEFAULT 0,
  author_id TEXT REFERENCES users (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX folders_project ON folders (project_id);

CREATE TABLE files (
  id TEXT PRIMARY KEY,
  team_id TEXT NOT NULL REFERENCES teams (id) ON DELETE CASCADE,
  project_id TEXT REFERENCES projects (id) ON DELETE CASCADE,
  privat_id TEXT REFERENCES privats (id) ON DELETE CASCADE,
  task_id TEXT REFERENCES tasks (id) ON DELETE CASCADE,
  folder_id TEXT REFERENCES folders (id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  type TEXT,
  size ${t.integer} NOT NULL DEFAULT 0,
  shared ${t.integer} NOT NULL DEFAULT 0,
  url TEXT,
  location TEXT,
  base64 TEXT,
  duration ${t.integer},
  category TEXT,
  author_id TEXT REFERENCES users (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX files_team ON files (team_id);
CREATE INDEX files_project ON files (project_id);

CREATE TABLE docs (
  id TEXT PRIMARY KEY,
  project_id TEXT NOT NULL REFERENCES projects (id) ON DELETE CASCADE,
  folder_id TEXT REFERENCES folders (id) ON DELETE SET NULL,
  task_id TEXT REFERENCES tasks (id) ON DELETE CASCADE,
  title TEXT NOT NULL DEFAULT '',
  emoji TEXT,
  cover TEXT,
  shared ${t.integer} NOT NULL DEFAULT 0,
  has_yjs_state ${t.integer} NOT NULL DEFAULT 0,
  yjs_state ${t.blob},
  description TEXT,
  author_id TEXT REFERENCES users (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX docs_project ON docs (project_id);

-- A message belongs to exactly one chat: a private chat, a space, a task or a
-- meeting room.
CREATE TABLE messages (
  id TEXT PRIMARY KEY,
  author_id TEXT REFERENCES users (id) ON DELETE SET NULL,
  body TEXT NOT NULL DEFAULT '',
  type TEXT NOT NULL DEFAULT 'text',
  privat_id TEXT REFERENCES privats (id) ON DELETE CASCADE,
  project_id TEXT REFERENCES projects (id) ON DELETE CASCADE,
  task_id TEXT REFERENCES tasks (id) ON DELETE CASCADE,
  meetingroom_id TEXT REFERENCES meetingrooms (id) ON DELETE CASCADE,
  file_id TEXT REFERENCES files (id) ON DELETE SET NULL,
  parent_id TEXT REFERENCES messages (id) ON DELETE SET NULL,
  deleted ${t.integer} NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  CHECK ((CASE WHEN privat_id IS NULL THEN 0 ELSE 1 END)
    + (CASE WHEN project_id IS NULL THEN 0 ELSE 1 END)
    + (CASE WHEN task_id IS NULL THEN 0 ELSE 1 END)
    + (CASE WHEN meetingroom_id IS NULL THEN 0 ELSE 1 END) = 1)
);
CREATE INDEX messages_privat ON messages (privat_id, created_at);
CREATE INDEX messages_project ON messages (project_id, created_at);
CREATE INDEX messages_task ON messages (task_id, created_at);
CREATE INDEX messages_meetingroom ON messages (meetingroom_id, created_at);

CREATE TABLE events (
  id TEXT PRIMARY KEY,
  team_id TEXT NOT NULL REFERENCES teams (id) ON DELETE CASCADE,
  title TEXT NOT NULL,
  description TEXT,
  start_date TEXT NOT NULL,
  end_date TEXT NOT NULL,
  type TEXT,
  recurring TEXT NOT NULL DEFAULT 'No'
    CHECK (recurring IN ('No', 'Daily', 'Weekly', 'Monthly', 'Weekdays')),
  location TEXT,
  meetingroom_id TEXT REFERENCES meetingrooms (id) ON DELETE SET NULL,
  project_id TEXT REFERENCES projects (id) ON DELETE SET NULL,
  author_id TEXT REFERENCES users (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX events_team ON events (team_id, start_date);

CREATE TABLE event_users (
  event_id TEXT NOT NULL REFERENCES events (id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  status TEXT NOT NULL CHECK (status IN ('invited', 'accepted', 'rejected')),
  PRIMARY KEY (event_id, user_id)
);

CREATE TABLE event_guests (
  event_id TEXT NOT NULL REFERENCES events (id) ON DELETE CASCADE,
  email TEXT NOT NULL,
  PRIMARY KEY (event_id, email)
);

-- Tokens are stored only as SHA-256 digests.
CREATE TABLE sessions (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  token_hash TEXT NOT NULL UNIQUE,
  ws_token_hash TEXT NOT NULL UNIQUE,
  created_at TEXT NOT NULL,
  refreshed_at TEXT NOT NULL,
  expires_at TEXT NOT NULL,
  refresh_expires_at TEXT NOT NULL
);
CREATE INDEX sessions_user ON sessions (user_id);

-- Mails waiting to be sent (invitations, verification, recovery).
CREATE TABLE mail_outbox (
  id TEXT PRIMARY KEY,
  kind TEXT NOT NULL,
  recipient TEXT NOT NULL,
  subject TEXT NOT NULL,
  body TEXT NOT NULL,
  payload TEXT,
  created_at TEXT NOT NULL,
  sent_at TEXT,
  attempts ${t.integer} NOT NULL DEFAULT 0,
  last_error TEXT
);
CREATE INDEX mail_outbox_pending ON mail_outbox (sent_at, created_at);
`,
);
