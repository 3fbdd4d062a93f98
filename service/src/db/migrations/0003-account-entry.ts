import { schemaChange } from "../migrate.js";

// Secrets that links carry (verification, password reset, invitations) and the
// sign-in hand-off through a provider are kept only as SHA-256 digests, each
// with an expiry and a mark once used.
export const accountEntry = schemaChange(
  "0003-account-entry",
  (t) => `
CREATE TABLE invitations (
  id TEXT PRIMARY KEY,
  team_id TEXT NOT NULL REFERENCES teams (id) ON DELETE CASCADE,
  project_id TEXT REFERENCES projects (id) ON DELETE CASCADE,
  email ${t.caseless} NOT NULL,
  -- The invitee's account: an existing one, or the pending one the invitation created.
  user_id TEXT REFERENCES users (id) ON DELETE CASCADE,
  token_hash TEXT NOT NULL UNIQUE,
  invited_by TEXT REFERENCES users (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  expires_at TEXT NOT NULL,
  accepted_at TEXT
);
CREATE INDEX invitations_email ON invitations (email);
CREATE INDEX invitations_user ON invitations (user_id);

CREATE TABLE account_tokens (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  purpose TEXT NOT NULL CHECK (purpose IN ('verify', 'reset')),
  token_hash TEXT NOT NULL UNIQUE,
  -- Sign-up from an invitation: the space is joined once the address is verified.
  invitation_id TEXT REFERENCES invitations (id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  expires_at TEXT NOT NULL,
  used_at TEXT
);
CREATE INDEX account_tokens_user ON account_tokens (user_id, purpose);

CREATE TABLE oauth_requests (
  -- Digest of the handle that travels through the provider.
  id TEXT PRIMARY KEY,
  provider TEXT NOT NULL,
  -- Digest of the nonce in the browser's cookie: the return must come from the same browser.
  nonce_hash TEXT NOT NULL,
  hand_off TEXT NOT NULL,
  created_at TEXT NOT NULL,
  expires_at TEXT NOT NULL,
  used_at TEXT
);
`,
);
