import { schemaChange } from "../migrate.js";

// The WebSocket access token is renewed on every refresh. The one it replaced
// keeps working for a short grace period, so a socket that read the cookie just
// before the refresh still connects.
export const accessTokenRotation = schemaChange(
  "0002-access-token-rotation",
  (t) => `
ALTER TABLE sessions ADD COLUMN ws_generation ${t.integer} NOT NULL DEFAULT 0;
ALTER TABLE sessions ADD COLUMN ws_rotated_at TEXT;
ALTER TABLE sessions ADD COLUMN prev_ws_token_hash TEXT;
ALTER TABLE sessions ADD COLUMN prev_ws_valid_until TEXT;
CREATE INDEX sessions_prev_ws_token ON sessions (prev_ws_token_hash)
  WHERE prev_ws_token_hash IS NOT NULL;
`,
);
