import { sql } from "kysely";
import type { AiRateLimit } from "../config.js";
import type { Db } from "../db/database.js";

export type Admission = { ok: true } | { ok: false; retryAfterMs: number };

// Every this many takes, the buckets of idle callers (full again) are dropped.
const PRUNE_EVERY = 1_000;

/**
 * One token bucket per key (a session): `burst` requests at once, refilled at
 * `perMinute`. A request takes one token or is refused with the wait until
 * the next one. Buckets live in the database, so every service instance
 * counts against the same ones; one statement refills and takes, so two
 * requests at once cannot both take the last token.
 */
export class TokenBuckets {
  private readonly perMs: number;
  private takes = 0;

  constructor(
    private readonly db: Db,
    private readonly limit: AiRateLimit,
    private readonly clock: () => number = Date.now,
  ) {
    this.perMs = limit.perMinute / 60_000;
  }

  async take(key: string): Promise<Admission> {
    const now = this.clock();
    const burst = this.limit.burst;
    const perMs = sql`CAST(${this.perMs} AS DOUBLE PRECISION)`;
    const grown = sql`ai_rate_buckets.tokens + (CAST(${now} AS BIGINT) - ai_rate_buckets.at) * ${perMs}`;
    const refilled = sql`CASE WHEN ${grown} > ${burst} THEN CAST(${burst} AS DOUBLE PRECISION) ELSE ${grown} END`;
    const { rows } = await sql<{ tokens: number; admitted: number }>`
      INSERT INTO ai_rate_buckets (key, tokens, at, admitted)
      VALUES (${key}, CAST(${burst - 1} AS DOUBLE PRECISION), ${now}, 1)
      ON CONFLICT (key) DO UPDATE SET
        tokens = CASE WHEN ${refilled} >= 1 THEN ${refilled} - 1 ELSE ${refilled} END,
        at = excluded.at,
        admitted = CASE WHEN ${refilled} >= 1 THEN 1 ELSE 0 END
      RETURNING tokens, admitted`.execute(this.db);
    if (++this.takes % PRUNE_EVERY === 0) await this.prune(now);
    const [bucket] = rows;
    // Number(): a pg pool without the service's type parsers reads BIGINT as text.
    if (Number(bucket.admitted) === 1) return { ok: true };
    return { ok: false, retryAfterMs: Math.ceil((1 - bucket.tokens) / this.perMs) };
  }

  private async prune(now: number): Promise<void> {
    // A bucket untouched for this long is full again: forgetting it changes nothing.
    const refillMs = Math.ceil(this.limit.burst / this.perMs);
    await this.db
      .deleteFrom("ai_rate_buckets")
      .where("at", "<", now - refillMs)
      .execute();
  }
}
