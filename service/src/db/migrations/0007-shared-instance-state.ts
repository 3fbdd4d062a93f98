import { schemaChange } from "../migrate.js";

// State that several service instances on one database must share.
// Events too large for PostgreSQL's NOTIFY travel as a row that every instance
// reads. AI endpoints' token buckets, one per session: `at` is when `tokens`
// was last counted, in milliseconds since the epoch; `admitted` tells whether
// that last take got a token. The local sign-in stand-in's one-time codes, as
// digests.
export const sharedInstanceState = schemaChange(
  "0007-shared-instance-state",
  (t) => `
CREATE TABLE relayed_events (
  id TEXT PRIMARY KEY,
  body TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE INDEX relayed_events_created ON relayed_events (created_at);

CREATE TABLE ai_rate_buckets (
  key TEXT PRIMARY KEY,
  tokens ${t.real} NOT NULL,
  at ${t.integer} NOT NULL,
  admitted ${t.integer} NOT NULL
);

CREATE TABLE oauth_stand_in_codes (
  code_hash TEXT PRIMARY KEY,
  provider TEXT NOT NULL,
  identity TEXT NOT NULL,
  expires_at TEXT NOT NULL
);
`,
);
