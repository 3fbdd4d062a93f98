import type { Db } from "../db/open.js";

type Row = Record<string, string | number | null | Buffer>;

/** Inserts one row. Table and column names come from the seed's own code; only values are bound. */
export function put(db: Db, table: string, row: Row): void {
  const columns = Object.keys(row);
  db.prepare(
    `INSERT INTO ${table} (${columns.join(", ")}) VALUES (${columns.map(() => "?").join(", ")})`,
  ).run(...columns.map((column) => row[column]));
}

export const MINUTE = 60_000;
export const DAY = 24 * 60 * MINUTE;

/** What every part of the seed shares: the database, the clock and the ids given so far. */
export interface SeedContext {
  db: Db;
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

export function seedContext(db: Db, now = Date.now()): SeedContext {
  const at = (offsetMs: number) => new Date(now + offsetMs).toISOString();
  const teams = new Map<string, string>();
  const users = new Map<string, string>();
  return {
    db,
    now,
    at,
    created: at(-14 * DAY),
    teams,
    users,
    team: (key) => lookup(teams, "team", key),
    user: (key) => lookup(users, "user", key),
  };
}
