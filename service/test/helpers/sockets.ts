import { createClient, type Client } from "graphql-ws";
import WebSocket from "ws";
import type { TestClient } from "./client.js";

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

  closeAll(): Promise<void[]> {
    return Promise.all(this.clients.map((client) => client.dispose()));
  }
}

export interface Received<T> {
  /** Every result so far: `{ data }` or `{ errors }`. */
  results: T[];
  /** Resolves once a result satisfies the test (or the subscription ends or fails). */
  until(test: (result: T) => boolean): Promise<T>;
  dispose(): void;
}

export function subscribe<T = { data?: Record<string, unknown>; errors?: { message: string }[] }>(
  socket: Client,
  query: string,
  variables: Record<string, unknown> = {},
): Received<T> {
  const results: T[] = [];
  const waiting: { test: (result: T) => boolean; resolve: (result: T) => void }[] = [];
  let ended: Error | null = null;
  const failWaiting = () => {
    for (const wait of waiting.splice(0)) wait.resolve(undefined as T);
  };
  const dispose = socket.subscribe<unknown>(
    { query, variables },
    {
      next: (value) => {
        const result = value as T;
        results.push(result);
        for (const wait of [...waiting]) {
          if (wait.test(result)) {
            waiting.splice(waiting.indexOf(wait), 1);
            wait.resolve(result);
          }
        }
      },
      error: (error) => {
        ended = error instanceof Error ? error : new Error(JSON.stringify(error));
        failWaiting();
      },
      complete: failWaiting,
    },
  );
  return {
    results,
    until(test) {
      const found = results.find(test);
      if (found) return Promise.resolve(found);
      if (ended) return Promise.reject(ended);
      return new Promise((resolve) => waiting.push({ test, resolve }));
    },
    dispose,
  };
}

/**
 * Repeats a change until every subscription has received what it waits for:
 * a subscribe message is handled asynchronously, so the first change may come
 * before the subscription exists.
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
