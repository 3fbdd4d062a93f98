import type { Migration } from "../migrate.js";

// The WebSocket access token is renewed on every refresh. The one it replaced
// keeps working for a short grace period, so a socket that read the cookie just
// before the refresh still connects.
const sql = `
ALTER TABLE sessions ADD COLUMN ws_generation INTEGER NOT NULL DEFAULT 0;
ALTER TABLE sessions ADD COLUMN ws_rotated_at TEXT;
ALTER TABLE sessions ADD COLUMN prev_ws_token_hash TEXT;
ALTER TABLE sessions ADD COLUMN prev_ws_valid_until TEXT;
CREATE INDEX sessions_prev_ws_token ON sessions (prev_ws_token_hash)
  WHERE prev_ws_token_hash IS NOT NULL;
`;

export const accessTokenRotation: Migration = { version: 2, name: "access-token-rotation", sql };
