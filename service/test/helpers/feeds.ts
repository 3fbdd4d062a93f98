import { createClient, type Client } from "graphql-ws";
import WebSocket from "ws";
import type { TestClient } from "./client.js";

interface Waiter<T> {
  match: (value: T) => boolean;
  resolve: (value: T) => void;
}

/**
 * Everything one subscription received, in order; tests wait for the event
 * they expect, then check what must not have come before it.
 */
export class Feed<T = Record<string, unknown>> {
  readonly received: T[] = [];
  readonly errors: unknown[] = [];
  private readonly waiters: Waiter<T>[] = [];
  private failed: (() => void) | null = null;
  /** Settles once the subscription reported an error. */
  readonly failure = new Promise<void>((resolve) => (this.failed = resolve));

  fail(error: unknown): void {
    this.errors.push(error);
    this.failed?.();
  }

  push(value: T): void {
    this.received.push(value);
    for (const waiter of [...this.waiters]) {
      if (!waiter.match(value)) continue;
      this.waiters.splice(this.waiters.indexOf(waiter), 1);
      waiter.resolve(value);
    }
  }

  /** The first event (already received or still to come) that matches, from index `from` on. */
  next(match: (value: T) => boolean, from = 0): Promise<T> {
    const found = this.received.slice(from).find(match);
    if (found !== undefined) return Promise.resolve(found);
    return new Promise((resolve) => this.waiters.push({ match, resolve }));
  }

  has(match: (value: T) => boolean): boolean {
    return this.received.some(match);
  }
}

/** A subscription socket signed in as the client's session, without retries. */
export function socketOf(api: string, client: TestClient): Client {
  return createClient({
    url: api.replace(/^http/, "ws"),
    webSocketImpl: WebSocket,
    connectionParams: {
      authorization: `Bearer ${client.cookies.get("ws-access-token")}`,
      user: client.cookies.get("user"),
    },
    retryAttempts: 0,
  });
}

/** Subscribes and feeds each event's record (the single root field) into a Feed. */
export function feed<T = Record<string, unknown>>(socket: Client, query: string): Feed<T> {
  const result = new Feed<T>();
  socket.subscribe<Record<string, T | null>>(
    { query },
    {
      next: ({ data, errors }) => {
        for (const error of errors ?? []) result.fail(error);
        const record = data && Object.values(data)[0];
        if (record) result.push(record);
      },
      error: (error) => result.fail(error),
      complete: () => {},
    },
  );
  return result;
}
