import { schemaChange } from "../migrate.js";

// The push token a browser registered during its session. The user's device id
// is the latest of them; ending the session takes its token with it, so a
// signed-out browser no longer receives the user's notifications.
export const sessionPushToken = schemaChange(
  "0006-session-push-token",
  () => `
ALTER TABLE sessions ADD COLUMN push_token TEXT;
CREATE INDEX sessions_push_token ON sessions (push_token) WHERE push_token IS NOT NULL;
CREATE INDEX users_device_id ON users (device_id) WHERE device_id IS NOT NULL;
`,
);
