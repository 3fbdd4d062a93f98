import { Migrator, sql, type Kysely, type Migration, type MigrationProvider } from "kysely";
import { dialectOf, type DialectName } from "./dialect.js";

/** Column types that differ between the dialects; the rest of the DDL is common. */
export interface ColumnTypes {
  /** SQLite's INTEGER holds 64 bits. */
  integer: string;
  real: string;
  blob: string;
  /** Text compared without regard to case (e-mail addresses). */
  caseless: string;
  /** What the caseless type needs set up first, if anything. */
  caselessSetUp: string;
}

const COLUMN_TYPES: Record<DialectName, ColumnTypes> = {
  sqlite: {
    integer: "INTEGER",
    real: "REAL",
    blob: "BLOB",
    caseless: "TEXT COLLATE NOCASE",
    caselessSetUp: "",
  },
  postgres: {
    integer: "BIGINT",
    real: "DOUBLE PRECISION",
    blob: "BYTEA",
    caseless: "CITEXT",
    caselessSetUp: "CREATE EXTENSION IF NOT EXISTS citext;",
  },
};

export interface SchemaChange {
  /** Sorts in the order the changes apply; recorded once applied. */
  name: string;
  migration: Migration;
}

/**
 * A schema change written as DDL common to both dialects, with the column
 * types that differ taken from `t`. Statements end at a ";" that ends a line.
 */
export function schemaChange(name: string, ddl: (t: ColumnTypes) => string): SchemaChange {
  return {
    name,
    migration: {
      async up(db: Kysely<unknown>) {
        const statements = ddl(COLUMN_TYPES[dialectOf(db)])
          .split(/;[ \t]*$/m)
          .map((statement) => statement.trim())
          .filter((statement) => statement.replace(/^--.*$/gm, "").trim() !== "");
        for (const statement of statements) await sql.raw(statement).execute(db);
      },
    },
  };
}

/**
 * Databases made before the service used the library's migrator recorded
 * their versions (1, 2, ...) in schema_migrations; those count as applied.
 */
async function adoptEarlierVersions<T>(db: Kysely<T>, changes: readonly SchemaChange[]) {
  const earlier = await sql<{ version: number }>`
    SELECT version FROM schema_migrations`
    .execute(db)
    .catch(() => null);
  if (!earlier) return;
  await sql`CREATE TABLE IF NOT EXISTS kysely_migration (
    name VARCHAR(255) NOT NULL PRIMARY KEY, timestamp VARCHAR(255) NOT NULL)`.execute(db);
  for (const { version } of earlier.rows) {
    const change = changes[Number(version) - 1];
    if (!change)
      throw new Error(`The database has schema version ${version}, newer than this service`);
    await sql`INSERT INTO kysely_migration (name, timestamp) VALUES (${change.name}, ${new Date().toISOString()})
      ON CONFLICT (name) DO NOTHING`.execute(db);
  }
}

/** Applies every change the database lacks, all or none; returns their names. */
export async function migrate<T>(
  db: Kysely<T>,
  changes: readonly SchemaChange[],
): Promise<string[]> {
  for (let i = 1; i < changes.length; i++) {
    if (changes[i].name <= changes[i - 1].name) {
      throw new Error(`Schema change ${changes[i].name} is out of order`);
    }
  }
  if (dialectOf(db) === "sqlite") await adoptEarlierVersions(db, changes);
  const provider: MigrationProvider = {
    getMigrations: async () => Object.fromEntries(changes.map((c) => [c.name, c.migration])),
  };
  const { error, results } = await new Migrator({ db, provider }).migrateToLatest();
  if (error) throw error;
  return (results ?? []).filter((r) => r.status === "Success").map((r) => r.migrationName);
}
