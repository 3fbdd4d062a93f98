// The hooks' entry to product analytics; kept as one module so tests can
// replace it whole. Everything goes through the filtered analytics module.
import { updateUser } from "@/utils/analytics/identity";
import { sendAuthEvent } from "@/utils/analytics/tagManager";

export { track } from "@/utils/analytics/track";
export type { EventName } from "@/utils/analytics/events";
export { updateTeam as identifyTeam } from "@/utils/analytics/identity";

/** Who is using the app; null forgets the identity (sign-out). */
export function identifyUser(user: { id: string; email?: string | null } | null): void {
  updateUser(user ?? {});
}

/** A step of the get-started funnel, labelled with the sign-in method. */
export function getStartedFlow(action: "userCreated" | "userConfirmed", label: string): void {
  sendAuthEvent({ eventAction: action, eventLabel: label });
}
