import SQLite from "better-sqlite3";
import { Kysely, PostgresDialect, SqliteAdapter, SqliteDialect } from "kysely";
import pg from "pg";
import { mkdirSync } from "node:fs";
import { dirname } from "node:path";
import { dialectOf, type DialectName } from "./dialect.js";
import { migrate } from "./migrate.js";
import { SCHEMA_CHANGES } from "./migrations/index.js";
import type { Tables } from "./tables.js";

/** The service's database, or a transaction of it: both run the same queries. */
export type Db = Kysely<Tables>;

/** Where the data lives: PostgreSQL when a URL is given, else a SQLite file. */
export interface DatabaseTarget {
  /** A postgres:// URL. */
  url?: string | null;
  /** A SQLite file, or ":memory:". */
  path: string;
}

export interface OpenedDatabase {
  db: Db;
  dialect: DialectName;
  /** The PostgreSQL URL, for connections of their own (the event bus). */
  url: string | null;
  close(): Promise<void>;
}

// PostgreSQL sends 64-bit integers and numerics as text; every one the service
// reads (counts, sums, BIGINT columns) fits a JavaScript number.
const INT8 = 20;
const NUMERIC = 1700;
const pgTypes = {
  getTypeParser: ((oid: number, format?: "text" | "binary") =>
    oid === INT8 || oid === NUMERIC
      ? (value: string) => Number(value)
      : pg.types.getTypeParser(oid, format)) as typeof pg.types.getTypeParser,
};

export function isPostgresUrl(url: string | null | undefined): url is string {
  return !!url && /^postgres(ql)?:\/\//.test(url);
}

// SQLite runs DDL in transactions too; saying so makes the migrator apply a
// run of schema changes all or nothing, as it does on PostgreSQL.
class TransactionalDdlSqliteAdapter extends SqliteAdapter {
  override get supportsTransactionalDdl(): boolean {
    return true;
  }
}

class SqliteWithTransactionalDdl extends SqliteDialect {
  override createAdapter(): SqliteAdapter {
    return new TransactionalDdlSqliteAdapter();
  }
}

function sqliteDb(path: string): Db {
  if (path !== ":memory:") mkdirSync(dirname(path), { recursive: true });
  const database = new SQLite(path);
  database.pragma("journal_mode = WAL");
  database.pragma("foreign_keys = ON");
  database.pragma("busy_timeout = 5000");
  return new Kysely<Tables>({ dialect: new SqliteWithTransactionalDdl({ database }) });
}

/** A connection pool that reads numbers as the service expects them. */
export function postgresPool(url: string, max: number): pg.Pool {
  return new pg.Pool({ connectionString: url, max, types: pgTypes });
}

function postgresDb(url: string): Db {
  const pool = postgresPool(url, 10);
  // An idle connection that the server drops must not take the process down.
  pool.on("error", (error) => console.error("PostgreSQL connection lost:", error.message));
  return new Kysely<Tables>({ dialect: new PostgresDialect({ pool }) });
}

/** Opens (creating if needed) the database and brings its schema up to date. */
export async function openDatabase(target: DatabaseTarget): Promise<OpenedDatabase> {
  const url = isPostgresUrl(target.url) ? target.url : null;
  const db = url ? postgresDb(url) : sqliteDb(target.path);
  try {
    await migrate(db, SCHEMA_CHANGES);
  } catch (error) {
    await db.destroy();
    throw error;
  }
  return { db, dialect: dialectOf(db), url, close: () => db.destroy() };
}

/**
 * Runs `work` in a transaction: a new one, or the caller's when `db` already
 * is one (so helpers that need atomicity compose).
 */
export function inTransaction<T>(db: Db, work: (trx: Db) => Promise<T>): Promise<T> {
  return db.isTransaction ? work(db) : db.transaction().execute(work);
}
