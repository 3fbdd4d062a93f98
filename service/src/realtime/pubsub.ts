/**
 * In-process publish/subscribe for subscription events. Each subscriber gets
 * its own queue; ending the iterator (the socket closing, the client
 * unsubscribing) removes it.
 */
export class PubSub<Events extends Record<string, unknown>> {
  private readonly listeners = new Map<string, Set<(payload: never) => void>>();

  publish<K extends keyof Events & string>(topic: K, key: string, payload: Events[K]): void {
    const set = this.listeners.get(`${topic}:${key}`);
    if (!set) return;
    for (const listener of [...set]) {
      // One failing subscriber must not fail the write that published.
      try {
        (listener as (payload: Events[K]) => void)(payload);
      } catch (error) {
        console.error(`Dropped a ${topic} event for one subscriber:`, error);
      }
    }
  }

  /** Number of live subscribers on a topic; for tests and diagnostics. */
  count<K extends keyof Events & string>(topic: K, key: string): number {
    return this.listeners.get(`${topic}:${key}`)?.size ?? 0;
  }

  /**
   * `accept` runs when an event is published and drops events this subscriber
   * may not receive (checked then, not at subscription time).
   */
  subscribe<K extends keyof Events & string>(
    topic: K,
    key: string,
    accept: (payload: Events[K]) => boolean = () => true,
  ): AsyncIterableIterator<Events[K]> {
    const name = `${topic}:${key}`;
    const queue: Events[K][] = [];
    const waiting: ((result: IteratorResult<Events[K]>) => void)[] = [];
    let done = false;

    const listener = (payload: Events[K]) => {
      if (done || !accept(payload)) return;
      const next = waiting.shift();
      if (next) next({ value: payload, done: false });
      else queue.push(payload);
    };
    let set = this.listeners.get(name);
    if (!set) this.listeners.set(name, (set = new Set()));
    set.add(listener as (payload: never) => void);

    const finish = (): IteratorResult<Events[K]> => {
      if (!done) {
        done = true;
        const current = this.listeners.get(name);
        current?.delete(listener as (payload: never) => void);
        if (current?.size === 0) this.listeners.delete(name);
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
  /** A task changed; keyed by the team of its space. */
  task: { taskId: string };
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
}

/** The chat an event happened in (the argument that scopes its messages). */
export interface ChatEventScope {
  kind: "privat" | "project" | "task" | "meetingroom";
  id: string;
}

export type ServicePubSub = PubSub<ServiceEvents>;
