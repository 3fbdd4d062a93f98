import { schemaChange } from "../migrate.js";

// Time spent on a task, entered by a member: whole seconds from a start time.
// The entry stays with the task when its author's account goes.
export const timeEntries = schemaChange(
  "0008-time-entries",
  (t) => `
CREATE TABLE time_entries (
  id TEXT PRIMARY KEY,
  task_id TEXT NOT NULL REFERENCES tasks (id) ON DELETE CASCADE,
  user_id TEXT REFERENCES users (id) ON DELETE SET NULL,
  duration ${t.integer} NOT NULL CHECK (duration > 0),
  description TEXT,
  start_time TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE INDEX time_entries_task ON time_entries (task_id);
`,
);
