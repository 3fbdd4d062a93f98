// The hooks' entry to product analytics; kept as one module so tests can
// replace it whole.
export { track } from "@/utils/analytics/track";
export type { EventName } from "@/utils/analytics/events";
export { updateTeam as identifyTeam } from "@/utils/analytics/identity";
