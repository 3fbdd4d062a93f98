import type { AiRateLimit } from "../config.js";

export type Admission = { ok: true } | { ok: false; retryAfterMs: number };

interface Bucket {
  tokens: number;
  at: number;
}

// Past this many buckets, the full ones (idle callers) are dropped.
const PRUNE_ABOVE = 10_000;

/**
 * One token bucket per key (a session): `burst` requests at once, refilled at
 * `perMinute`. A request takes one token or is refused with the wait until
 * the next one.
 */
export class TokenBuckets {
  private readonly buckets = new Map<string, Bucket>();
  private readonly perMs: number;

  constructor(
    private readonly limit: AiRateLimit,
    private readonly clock: () => number = Date.now,
  ) {
    this.perMs = limit.perMinute / 60_000;
  }

  take(key: string): Admission {
    const now = this.clock();
    const bucket = this.buckets.get(key) ?? { tokens: this.limit.burst, at: now };
    const tokens = Math.min(this.limit.burst, bucket.tokens + (now - bucket.at) * this.perMs);
    if (tokens < 1) {
      this.buckets.set(key, { tokens, at: now });
      return { ok: false, retryAfterMs: Math.ceil((1 - tokens) / this.perMs) };
    }
    this.buckets.set(key, { tokens: tokens - 1, at: now });
    if (this.buckets.size > PRUNE_ABOVE) this.prune(now);
    return { ok: true };
  }

  get size(): number {
    return this.buckets.size;
  }

  private prune(now: number): void {
    for (const [key, bucket] of this.buckets) {
      if (bucket.tokens + (now - bucket.at) * this.perMs >= this.limit.burst) {
        this.buckets.delete(key);
      }
    }
  }
}
