// Product events of the account flows. They go to the tag manager's data layer
// when the page has one; without it they are dropped.

type DataLayerWindow = Window & { dataLayer?: { push(entry: object): unknown } };

export type AuthEvent =
  | "auth_login_attempted"
  | "auth_signup_started"
  | "auth_signup_completed"
  | "auth_password_reset_requested"
  | "auth_password_updated";

export function track(name: AuthEvent, properties: Record<string, unknown> = {}): void {
  (window as DataLayerWindow).dataLayer?.push({ event: name, ...properties });
}

/** The tag-manager event of the get-started flow. */
export function tagManagerEvent(kind: string, action: string, user: unknown): void {
  (window as DataLayerWindow).dataLayer?.push({ event: kind, action, user });
}
