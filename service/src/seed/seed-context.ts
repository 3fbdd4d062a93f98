import type { Insertable } from "kysely";
import type { Db } from "../db/database.js";
import type { Tables } from "../db/tables.js";

type TableName = keyof Tables & string;
type Row<T extends TableName> = Insertable<Tables[T]>;

interface TableRows<T extends TableName> {
  rows: Row<T>[];
  insert(db: Db): Promise<unknown>;
}

/**
 * The seed's rows, held until they are written with one insert per table.
 * Tables are written in the order they first received a row: a row's parents
 * get their ids (and rows) before it, so every reference is in place.
 */
export class SeedRows {
  private readonly tables = new Map<TableName, TableRows<TableName>>();

  private of<T extends TableName>(table: T): TableRows<T> {
    let entry = this.tables.get(table) as TableRows<T> | undefined;
    if (!entry) {
      const rows: Row<T>[] = [];
      entry = {
        rows,
        // Generic over the table, the builder cannot check the row shape; `put` did.
        insert: (db) =>
          db
            .insertInto(table)
            .values(rows as never)
            .execute(),
      };
      this.tables.set(table, entry as unknown as TableRows<TableName>);
    }
    return entry;
  }

  put<T extends TableName>(table: T, row: Row<T>): void {
    const { rows } = this.of(table);
    // One insert writes them all, and SQLite fills a column a row leaves out
    // with NULL rather than its default: every row names the same columns.
    if (rows.length > 0 && Object.keys(rows[0]).join() !== Object.keys(row).join()) {
      throw new Error(`The seed's ${table} rows name different columns`);
    }
    rows.push(row);
  }

  /** Changes the held rows of `table` that `match` picks. */
  amend<T extends TableName>(
    table: T,
    match: (row: Row<T>) => boolean,
    changes: Partial<Row<T>>,
  ): void {
    for (const row of this.of(table).rows) if (match(row)) Object.assign(row, changes);
  }

  async write(db: Db): Promise<void> {
    for (const entry of this.tables.values()) {
      if (entry.rows.length > 0) await entry.insert(db);
    }
  }
}

export const MINUTE = 60_000;
export const DAY = 24 * 60 * MINUTE;

/** What every part of the seed shares: the rows, the clock and the ids given so far. */
export interface SeedContext {
  rows: SeedRows;
  now: number;
  /** ISO text of now plus an offset. */
  at(offsetMs: number): string;
  /** When the demo records were "created": two weeks ago. */
  created: string;
  teams: Map<string, string>;
  users: Map<string, string>;
  team(key: string): string;
  user(key: string): string;
}

function lookup(map: Map<string, string>, kind: string, key: string): string {
  const id = map.get(key);
  if (!id) throw new Error(`The seed has no ${kind} "${key}"`);
  return id;
}

export function seedContext(now = Date.now()): SeedContext {
  const at = (offsetMs: number) => new Date(now + offsetMs).toISOString();
  const teams = new Map<string, string>();
  const users = new Map<string, string>();
  return {
    rows: new SeedRows(),
    now,
    at,
    created: at(-14 * DAY),
    teams,
    users,
    team: (key) => lookup(teams, "team", key),
    user: (key) => lookup(users, "user", key),
  };
}
