import { eventMetadata, isEventName, type EventName, type EventProperties } from "./events";
import { experiments } from "./experiments";
import { whenIdle } from "./scripts";

const TRACK_IDLE_TIMEOUT_MS = 1000;

/**
 * Reports a product event, fire-and-forget: only the properties the event
 * allows, as text, with the current path. Nothing is sent while the
 * experiments client is off (no key, or development).
 */
export function track(name: EventName, properties: EventProperties = {}): void {
  if (experiments.status === "off") return;
  try {
    if (!isEventName(name)) return;
    const metadata = eventMetadata(name, properties, window.location.pathname);
    whenIdle(() => experiments.logEvent({ eventName: name, metadata }), TRACK_IDLE_TIMEOUT_MS);
  } catch (error) {
    console.warn("Could not report a product event:", error);
  }
}
