import { createClient, type Client } from "graphql-ws";
import WebSocket from "ws";
import type { TestClient } from "./client.js";

/** Opens graphql-ws sockets as the browser does and closes them all at the end. */
export class Sockets {
  private readonly clients: Client[] = [];

  constructor(private readonly api: string) {}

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

export interface Collected<T> {
  /** Every result so far, in arrival order. */
  results: T[];
  /** Settles once `count` results arrived, on completion, or rejects on a socket error. */
  done: Promise<T[]>;
  dispose(): void;
}

export function collect<T = { data?: unknown; errors?: { message: string }[] }>(
  socket: Client,
  query: string,
  variables: Record<string, unknown>,
  count = 1,
): Collected<T> {
  const results: T[] = [];
  let dispose = () => {};
  const done = new Promise<T[]>((resolve, reject) => {
    dispose = socket.subscribe(
      { query, variables },
      {
        next: (value) => {
          results.push(value as T);
          if (results.length >= count) resolve(results);
        },
        error: (error) => reject(error),
        complete: () => resolve(results),
      },
    );
  });
  return { results, done, dispose: () => dispose() };
}

/**
 * Repeats a change until every collector has what it waits for: a subscribe
 * message is handled asynchronously, so the first change may come too early.
 */
export async function untilDelivered(
  subs: { done: Promise<unknown> }[],
  change: (round: number) => Promise<unknown>,
): Promise<void> {
  let delivered = false;
  const all = Promise.all(subs.map((sub) => sub.done)).then(() => (delivered = true));
  for (let round = 0; round < 40 && !delivered; round++) {
    await change(round);
    await Promise.race([all, new Promise((resolve) => setTimeout(resolve, 100))]);
  }
  await all;
}

/** Settles once the check holds, polling; for waiting on results already collected. */
export function until(check: () => boolean): { done: Promise<void> } {
  return {
    done: new Promise<void>((resolve) => {
      const timer = setInterval(() => {
        if (check()) {
          clearInterval(timer);
          resolve();
        }
      }, 20);
    }),
  };
}
