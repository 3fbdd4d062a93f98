import { sql, type RawBuilder } from "kysely";
import type { Db } from "../../src/db/database.js";

export { sql };

/** Every row of a raw query. */
export async function rows<R>(db: Db, query: RawBuilder<R>): Promise<R[]> {
  return (await query.execute(db)).rows;
}

/** The first column of the first row, or undefined when there is no row. */
export async function value<T = string>(
  db: Db,
  query: RawBuilder<unknown>,
): Promise<T | undefined> {
  const [row] = (await query.execute(db)).rows;
  return row === undefined ? undefined : (Object.values(row as object)[0] as T);
}

/** COUNT(*) and the like: the first column of the first row, as a number. */
export async function count(db: Db, query: RawBuilder<unknown>): Promise<number> {
  return Number(await value(db, query));
}
