import { afterEach, describe, expect, it } from "vitest";
import { openDatabase, type OpenedDatabase } from "../src/db/database.js";
import { PostgresRelay } from "../src/realtime/postgres-relay.js";
import { PubSub, type EventRelay, type RelayedEvent } from "../src/realtime/pubsub.js";
import { freshDatabase, onPostgres } from "./helpers/databases.js";

type Events = { note: { n: number; text?: string } };

const cleanUps: (() => Promise<void>)[] = [];
afterEach(async () => {
  for (const cleanUp of cleanUps.splice(0).reverse()) await cleanUp();
});

const later = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** The next `count` payloads of a subscription. */
async function take<T>(feed: AsyncIterableIterator<T>, count: number): Promise<T[]> {
  const seen: T[] = [];
  while (seen.length < count) seen.push((await feed.next()).value as T);
  return seen;
}

describe("subscribers", () => {
  it("get their events in order even when the checks that admit them finish out of order", async () => {
    const events = new PubSub<Events>();
    // Early events take longest to check; odd ones are refused.
    const feed = events.subscribe("note", "k", async ({ n }) => {
      await later(30 - n * 5);
      return n % 2 === 0;
    });
    for (let n = 0; n < 6; n++) events.publish("note", "k", { n });
    expect((await take(feed, 3)).map(({ n }) => n)).toEqual([0, 2, 4]);
    await feed.return!();
    expect(events.count("note", "k")).toBe(0);
  });

  it("hear events through the relay once, when there is one", async () => {
    const events = new PubSub<Events>();
    const sent: RelayedEvent[] = [];
    const relay: EventRelay = { send: (event) => sent.push(event), close: async () => {} };
    events.useRelay(relay);
    const feed = events.subscribe("note", "k");
    const other = events.subscribe("note", "other");
    events.publish("note", ["k", "other"], { n: 1 });
    expect(sent).toEqual([{ topic: "note", keys: ["k", "other"], payload: { n: 1 } }]);
    // Nothing arrives until the relay hands the event back.
    events.deliver(sent[0].topic, sent[0].keys, sent[0].payload);
    expect(await take(feed, 1)).toEqual([{ n: 1 }]);
    expect(await take(other, 1)).toEqual([{ n: 1 }]);
  });
});

describe.skipIf(!onPostgres)("the PostgreSQL relay", () => {
  async function instance(target: Awaited<ReturnType<typeof freshDatabase>>["target"]) {
    const opened: OpenedDatabase = await openDatabase(target);
    const events = new PubSub<Events>();
    const relay = await PostgresRelay.start(opened.url!, opened.db, (event) =>
      events.deliver(event.topic, event.keys, event.payload),
    );
    events.useRelay(relay);
    cleanUps.push(async () => {
      await relay.close();
      await opened.close();
    });
    return events;
  }

  it("brings every event to every instance once and in order, large ones too", async () => {
    const { target, drop } = await freshDatabase();
    cleanUps.push(drop);
    const one = await instance(target);
    const two = await instance(target);
    const feeds = [one.subscribe("note", "k"), two.subscribe("note", "k")];
    // Past NOTIFY's 8,000-byte limit.
    const large = "x".repeat(20_000);
    for (let n = 0; n < 5; n++) one.publish("note", "k", n === 2 ? { n, text: large } : { n });
    two.publish("note", "other-key", { n: 99 });
    for (const feed of feeds) {
      const seen = await take(feed, 5);
      expect(seen.map(({ n }) => n)).toEqual([0, 1, 2, 3, 4]);
      expect(seen[2].text).toBe(large);
    }
    // Nothing more: a marker sent last is the next thing each instance hears.
    two.publish("note", "k", { n: 5 });
    for (const feed of feeds) expect(await take(feed, 1)).toEqual([{ n: 5 }]);
  });
});
