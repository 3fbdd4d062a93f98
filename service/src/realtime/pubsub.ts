/** One published event as it travels between service instances. */
export interface RelayedEvent {
  topic: string;
  /** Every audience key the event is for. */
  keys: readonly string[];
  payload: unknown;
}

/**
 * Carries every published event to every service instance, this one
 * included, which hands it to `PubSub.deliver`.
 */
export interface EventRelay {
  send(event: RelayedEvent): void;
  close(): Promise<void>;
}

type Listener = (payload: never) => void;

/**
 * Publish/subscribe for subscription events. Without a relay, events go
 * straight to this process's subscribers; with one (several instances on one
 * database), every event goes through the relay and comes back to each
 * instance once. Each subscriber gets its own queue; ending the iterator (the
 * socket closing, the client unsubscribing) removes it.
 */
export class PubSub<Events extends Record<string, unknown>> {
  private readonly listeners = new Map<string, Set<Listener>>();
  private relay: EventRelay | null = null;

  /** From now on, events travel through `relay`. */
  useRelay(relay: EventRelay): void {
    this.relay = relay;
  }

  /**
   * Sends one event to the subscribers of each key (one user, one team...):
   * with a relay, one message however many keys there are.
   */
  publish<K extends keyof Events & string>(
    topic: K,
    keys: string | readonly string[],
    payload: Events[K],
  ): void {
    const audience = typeof keys === "string" ? [keys] : keys;
    if (audience.length === 0) return;
    if (this.relay) this.relay.send({ topic, keys: audience, payload });
    else this.deliver(topic, audience, payload);
  }

  /** Hands an event to this process's subscribers of each key. */
  deliver(topic: string, keys: readonly string[], payload: unknown): void {
    for (const key of keys) {
      for (const listener of [...(this.listeners.get(`${topic}:${key}`) ?? [])]) {
        // One failing subscriber must not fail the write that published.
        try {
          (listener as (payload: unknown) => void)(payload);
        } catch (error) {
          console.error(`Dropped a ${topic} event for one subscriber:`, error);
        }
      }
    }
  }

  /** Number of live subscribers on a topic in this process; for tests and diagnostics. */
  count<K extends keyof Events & string>(topic: K, key: string): number {
    return this.listeners.get(`${topic}:${key}`)?.size ?? 0;
  }

  /** Calls `listener` with every event of a topic and key; returns how to stop. */
  listen<K extends keyof Events & string>(
    topic: K,
    key: string,
    listener: (payload: Events[K]) => void,
  ): () => void {
    const name = `${topic}:${key}`;
    let set = this.listeners.get(name);
    if (!set) this.listeners.set(name, (set = new Set()));
    set.add(listener as Listener);
    return () => {
      const current = this.listeners.get(name);
      current?.delete(listener as Listener);
      if (current?.size === 0) this.listeners.delete(name);
    };
  }

  /**
   * `accept` runs when an event arrives and drops events this subscriber may
   * not receive (checked then, not at subscription time). It may read the
   * database; a subscriber's events still come out in the order they arrived.
   */
  subscribe<K extends keyof Events & string>(
    topic: K,
    key: string,
    accept: (payload: Events[K]) => boolean | Promise<boolean> = () => true,
  ): AsyncIterableIterator<Events[K]> {
    const queue: Events[K][] = [];
    const waiting: ((result: IteratorResult<Events[K]>) => void)[] = [];
    let done = false;
    // Checks run one after another, so a slow check cannot let a later event pass it.
    let checked: Promise<void> = Promise.resolve();

    const push = (payload: Events[K]) => {
      if (done) return;
      const next = waiting.shift();
      if (next) next({ value: payload, done: false });
      else queue.push(payload);
    };
    const stop = this.listen(topic, key, (payload) => {
      if (done) return;
      checked = checked
        .then(async () => {
          if (!done && (await accept(payload))) push(payload);
        })
        .catch((error: unknown) => {
          console.error(`Dropped a ${topic} event for one subscriber:`, error);
        });
    });

    const finish = (): IteratorResult<Events[K]> => {
      if (!done) {
        done = true;
        stop();
        for (const resolve of waiting.splice(0)) resolve({ value: undefined, done: true });
        queue.length = 0;
      }
      return { value: undefined, done: true };
    };

    return {
      next() {
        if (queue.length > 0) return Promise.resolve({ value: queue.shift()!, done: false });
        if (done) return Promise.resolve({ value: undefined, done: true });
        return new Promise((resolve) => waiting.push(resolve));
      },
      return() {
        return Promise.resolve(finish());
      },
      throw(error?: unknown) {
        finish();
        return Promise.reject(error);
      },
      [Symbol.asyncIterator]() {
        return this;
      },
    };
  }
}

/** The events the service publishes, by topic; the key narrows the audience. */
export interface ServiceEvents extends Record<string, unknown> {
  /** A user's record changed; keyed by each team the user belongs to. */
  user: { userId: string };
  /** A GitHub installation record changed; keyed by the user who owns it. */
  githubInstallation: { installation: Record<string, unknown> };
  // Chats: keyed by each user who may be told, checked again per subscriber.
  message: { messageId: string; chat: ChatEventScope };
  reaction: { reactionId: string; chat: ChatEventScope };
  privat: { privatId: string };
  /**
   * A task changed; keyed by the team of its space. `removed` can no longer
   * see it (deleted, or moved to a space they are not in).
   */
  task: { taskId: string; removed?: readonly string[] };
  /**
   * A space changed; keyed by each user who should hear of it: its members and
   * anyone just removed from it (`removed`). `gone` describes a deleted space.
   */
  project: {
    projectId: string;
    teamId: string;
    removed: readonly string[];
    gone?: { name: string };
  };

  // Folders, files and docs: keyed by their team. Events: keyed by each user
  // they concern (author and participants).
  folder: { folderId: string };
  file: { fileId: string };
  doc: { docId: string };
  event: { eventId: string };
  /** A team changed; keyed by each user who receives it. `removed` just left it. */
  team: { teamId: string; removed: string[] };
  /** A session ended: every instance closes its sockets. Keyed by SESSION_ENDED_KEY. */
  sessionEnded: { sessionId: string };
}

export const SESSION_ENDED_KEY = "all";

/** The chat an event happened in (the argument that scopes its messages). */
export interface ChatEventScope {
  kind: "privat" | "project" | "task" | "meetingroom";
  id: string;
}

export type ServicePubSub = PubSub<ServiceEvents>;
