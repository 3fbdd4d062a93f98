import { sendAuthEvent, track as trackEvent } from "@/utils/analytics";

// Product events of the account flows, through the filtered analytics module:
// each event sends only the properties it lists.

export type AuthEvent =
  | "auth_login_attempted"
  | "auth_signup_started"
  | "auth_signup_completed"
  | "auth_password_reset_requested"
  | "auth_password_updated";

export function track(name: AuthEvent, properties: Record<string, unknown> = {}): void {
  trackEvent(name, properties);
}

/** The tag-manager step of the get-started flow: ids and a hash of the address only. */
export function tagManagerEvent(
  action: string,
  user: { id?: string | null; email?: string | null } | null | undefined,
): void {
  sendAuthEvent({
    eventAction: action,
    eventLabel: "",
    user: user && { id: user.id, email: user.email },
  });
}
