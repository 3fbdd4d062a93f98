/** The message of whatever was thrown, or null when it was not an error. */
export function thrownMessage(error: unknown): string | null {
  return error instanceof Error ? error.message : null;
}

/** A missing code chunk is cured by a reload, anything else maybe by rendering again. */
export function fallbackAction(message: string | null): "reload" | "retry" {
  return message !== null && message.includes("Failed to fetch dynamically imported module")
    ? "reload"
    : "retry";
}
