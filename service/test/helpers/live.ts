import { createClient, type Client } from "graphql-ws";
import WebSocket from "ws";
import type { TestClient } from "./client.js";

/** One subscription result as graphql-ws delivers it. */
export interface LiveResult<D = Record<string, unknown>> {
  data?: D | null;
  errors?: { message: string }[];
}

/** graphql-ws clients of one test file, connected as the browser connects. */
export class Sockets {
  private readonly clients: Client[] = [];

  constructor(private readonly api: string) {}

  /** A subscription socket signed in as the client's session, without retries. */
  open(client: TestClient): Client {
    const socket = createClient({
      url: this.api.replace(/^http/, "ws"),
      webSocketImpl: WebSocket,
      connectionParams: {
        authorization: `Bearer ${client.cookies.get("ws-access-token")}`,
        user: client.cookies.get("user"),
      },
      lazy: false,
      retryAttempts: 0,
      onNonLazyError: () => {},
    });
    this.clients.push(socket);
    return socket;
  }

  async closeAll(): Promise<void> {
    await Promise.all(this.clients.map((client) => client.dispose()));
  }
}

interface Waiter<T> {
  test: (value: T) => boolean;
  from: number;
  resolve: (value: T) => void;
  reject: (error: unknown) => void;
}

/**
 * Everything one subscription received, in arrival order. Tests either wait
 * for the event they expect (`until`) and then check what came before it, or
 * take events one at a time (`next`).
 */
export class Events<T> {
  readonly received: T[] = [];
  readonly errors: unknown[] = [];
  /** Settles once the subscription reported an error. */
  readonly failure: Promise<void>;
  dispose: () => void = () => {};
  private readonly waiters: Waiter<T>[] = [];
  private ended: Error | null = null;
  private read = 0;
  private failed = () => {};

  constructor() {
    this.failure = new Promise((resolve) => (this.failed = resolve));
  }

  push(value: T): void {
    const index = this.received.push(value) - 1;
    for (const waiter of [...this.waiters]) {
      if (index < waiter.from || !waiter.test(value)) continue;
      this.waiters.splice(this.waiters.indexOf(waiter), 1);
      waiter.resolve(value);
    }
  }

  fail(error: unknown): void {
    this.errors.push(error);
    this.failed();
  }

  /** Nothing more will come: whoever still waits is refused. */
  end(reason: Error): void {
    this.ended ??= reason;
    for (const waiter of this.waiters.splice(0)) waiter.reject(this.ended);
  }

  /** The first event (already received or still to come) that passes, from index `from` on. */
  until(test: (value: T) => boolean, from = 0): Promise<T> {
    return new Promise((resolve, reject) => this.wait({ test, from, resolve, reject }));
  }

  has(test: (value: T) => boolean): boolean {
    return this.received.some(test);
  }

  /** The event after the last one taken by `next`. */
  next(timeoutMs = 5000): Promise<T> {
    return new Promise((resolve, reject) => {
      // A waiter that timed out must not take a later event.
      const timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
        reject(new Error("no event arrived"));
      }, timeoutMs);
      const waiter: Waiter<T> = {
        test: () => true,
        from: this.read,
        resolve: (value) => {
          clearTimeout(timer);
          this.read++;
          resolve(value);
        },
        reject: (error) => {
          clearTimeout(timer);
          reject(error);
        },
      };
      this.wait(waiter);
    });
  }

  private wait(waiter: Waiter<T>): void {
    const found = this.received.slice(waiter.from).find(waiter.test);
    if (found !== undefined) waiter.resolve(found);
    else if (this.ended) waiter.reject(this.ended);
    else this.waiters.push(waiter);
  }
}

const asError = (error: unknown) =>
  error instanceof Error ? error : new Error(JSON.stringify(error));

/** Subscribes and keeps every result, `{ data }` or `{ errors }`. */
export function subscribe<T = LiveResult>(
  socket: Client,
  query: string,
  variables: Record<string, unknown> = {},
): Events<T> {
  const events = new Events<T>();
  events.dispose = socket.subscribe<unknown>(
    { query, variables },
    {
      next: (value) => events.push(value as T),
      error: (error) => {
        // A refused operation comes as a list of GraphQL errors: keep it as a result.
        if (Array.isArray(error)) events.push({ errors: error } as T);
        events.fail(error);
        events.end(asError(error));
      },
      complete: () => events.end(new Error("the subscription ended")),
    },
  );
  return events;
}

/** Subscribes and keeps each event's record (the single root field); errors go to `errors`. */
export function records<T = Record<string, unknown>>(socket: Client, query: string): Events<T> {
  const events = new Events<T>();
  events.dispose = socket.subscribe<Record<string, T | null>>(
    { query },
    {
      next: ({ data, errors }) => {
        for (const error of errors ?? []) events.fail(error);
        const record = data && Object.values(data)[0];
        if (record) events.push(record);
      },
      error: (error) => {
        events.fail(error);
        events.end(asError(error));
      },
      complete: () => events.end(new Error("the subscription ended")),
    },
  );
  return events;
}

/**
 * Repeats a change until every wait is over: a subscribe message is handled
 * asynchronously, so the first change may come before the subscription exists.
 */
export async function untilDelivered(
  waits: Promise<unknown>[],
  change: (round: number) => Promise<unknown>,
): Promise<void> {
  let delivered = false;
  const all = Promise.all(waits).then(() => (delivered = true));
  for (let round = 0; round < 40 && !delivered; round++) {
    await change(round);
    await Promise.race([all, new Promise((resolve) => setTimeout(resolve, 100))]);
  }
  if (!delivered) throw new Error("the change was never delivered");
}

/**
 * Repeats a change until each subscription has received an event, then skips
 * the extra events of the repeated changes so `next` gives what comes after.
 */
export async function whenListening<T>(
  subs: Events<T>[],
  change: () => Promise<unknown>,
): Promise<void> {
  await untilDelivered(
    subs.map((sub) => sub.until(() => true)),
    change,
  );
  for (const sub of subs) {
    for (;;) {
      try {
        await sub.next(50);
      } catch {
        break;
      }
    }
  }
}
