import { createClient, type Client } from "graphql-ws";
import WebSocket from "ws";
import type { TestClient } from "./client.js";

export interface LiveResult {
  data?: Record<string, unknown> | null;
  errors?: { message: string }[];
}

/** One subscription whose results are taken one at a time, in arrival order. */
export interface Live {
  next(timeoutMs?: number): Promise<LiveResult>;
  dispose(): void;
}

/** Opens subscription sockets as a signed-in browser does; `closeAll` ends them. */
export function liveSockets(api: string) {
  const clients: Client[] = [];
  const url = api.replace(/^http/, "ws");

  function socketOf(user: TestClient): Client {
    const client = createClient({
      url,
      webSocketImpl: WebSocket,
      connectionParams: {
        authorization: `Bearer ${user.cookies.get("ws-access-token")}`,
        user: user.cookies.get("user"),
      },
      retryAttempts: 0,
    });
    clients.push(client);
    return client;
  }

  function subscribe(user: TestClient, query: string, variables: Record<string, unknown> = {}) {
    const queue: LiveResult[] = [];
    const waiting: ((result: LiveResult) => void)[] = [];
    const push = (result: LiveResult) => {
      const resolve = waiting.shift();
      if (resolve) resolve(result);
      else queue.push(result);
    };
    const dispose = socketOf(user).subscribe(
      { query, variables },
      {
        next: (value) => push(value as LiveResult),
        error: (error) => push({ errors: error as { message: string }[] }),
        complete: () => {},
      },
    );
    const live: Live = {
      next(timeoutMs = 5000) {
        const queued = queue.shift();
        if (queued) return Promise.resolve(queued);
        return new Promise((resolve, reject) => {
          const take = (result: LiveResult) => {
            clearTimeout(timer);
            resolve(result);
          };
          // A waiter that timed out must not swallow a later event.
          const timer = setTimeout(() => {
            waiting.splice(waiting.indexOf(take), 1);
            reject(new Error("no event arrived"));
          }, timeoutMs);
          waiting.push(take);
        });
      },
      dispose,
    };
    return live;
  }

  return {
    subscribe,
    closeAll: () => Promise.all(clients.map((client) => client.dispose())),
  };
}

/**
 * Repeats a change until each subscription has received an event: a
 * subscribe message is handled asynchronously, so the first change may come
 * before the subscription is in place. Later events arrive in order.
 */
export async function whenListening(subs: Live[], change: () => Promise<unknown>): Promise<void> {
  const pending = new Set(subs);
  for (let round = 0; round < 50 && pending.size > 0; round++) {
    await change();
    for (const sub of [...pending]) {
      try {
        await sub.next(100);
        pending.delete(sub);
      } catch {
        // not yet subscribed
      }
    }
  }
  if (pending.size > 0) throw new Error("a subscription never received an event");
  // Drain extra events from the repeated changes.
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
