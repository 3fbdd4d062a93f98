/** A constraint a write broke, the same on both dialects. */
export type Violation = "primary-key" | "unique" | "foreign-key";

interface DriverError {
  code?: unknown;
  constraint?: unknown;
}

const SQLITE: Record<string, Violation> = {
  SQLITE_CONSTRAINT_PRIMARYKEY: "primary-key",
  SQLITE_CONSTRAINT_UNIQUE: "unique",
  SQLITE_CONSTRAINT_FOREIGNKEY: "foreign-key",
};

/** The broken constraint's kind, or null when `error` is anything else. */
export function violationOf(error: unknown): Violation | null {
  if (typeof error !== "object" || error === null) return null;
  const { code, constraint } = error as DriverError;
  if (typeof code !== "string") return null;
  if (Object.hasOwn(SQLITE, code)) return SQLITE[code];
  // PostgreSQL names a primary key's constraint "<table>_pkey".
  if (code === "23505") {
    return typeof constraint === "string" && constraint.endsWith("_pkey")
      ? "primary-key"
      : "unique";
  }
  if (code === "23503") return "foreign-key";
  return null;
}
