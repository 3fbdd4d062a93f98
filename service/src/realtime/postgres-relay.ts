import { randomUUID } from "node:crypto";
import pg from "pg";
import type { Db } from "../db/database.js";
import type { EventRelay, RelayedEvent } from "./pubsub.js";

const CHANNEL = "tessaloom_events";
// PostgreSQL refuses NOTIFY payloads of 8,000 bytes or more; larger events
// travel as a row that the receivers read.
const MAX_PAYLOAD_BYTES = 7_900;
// Rows of large events outlive every receiver's read by far.
const KEEP_LARGE_EVENTS_MS = 5 * 60_000;
const RECONNECT_MS = 1_000;

type Message = { event: RelayedEvent } | { ref: string };

/**
 * Events between service instances that share one PostgreSQL database, over
 * LISTEN/NOTIFY on one connection of this instance's own. Every instance,
 * this one included, receives each event once; events sent from this
 * instance keep their order.
 */
export class PostgresRelay implements EventRelay {
  private connection: Promise<pg.Client>;
  private sending: Promise<void> = Promise.resolve();
  private receiving: Promise<void> = Promise.resolve();
  private closed = false;

  private constructor(
    private readonly url: string,
    private readonly db: Db,
    private readonly deliver: (event: RelayedEvent) => void,
  ) {
    this.connection = this.connect();
  }

  /** Resolves once this instance listens, so nothing sent after start is missed. */
  static async start(
    url: string,
    db: Db,
    deliver: (event: RelayedEvent) => void,
  ): Promise<PostgresRelay> {
    const relay = new PostgresRelay(url, db, deliver);
    await relay.connection;
    return relay;
  }

  send(event: RelayedEvent): void {
    this.sending = this.sending
      .then(async () => {
        if (this.closed) return;
        const client = await this.connection;
        await client.query("SELECT pg_notify($1, $2)", [CHANNEL, await this.encode(event)]);
      })
      .catch((error: unknown) => console.error(`Could not relay a ${event.topic} event:`, error));
  }

  async close(): Promise<void> {
    this.closed = true;
    await this.sending;
    const client = await this.connection.catch(() => null);
    await client?.end().catch(() => undefined);
    await this.receiving;
  }

  private async connect(): Promise<pg.Client> {
    const client = new pg.Client({ connectionString: this.url });
    client.on("notification", (message) => {
      if (message.channel === CHANNEL && message.payload) this.receive(message.payload);
    });
    client.on("error", (error) => console.error("Event relay connection failed:", error.message));
    client.on("end", () => {
      if (!this.closed) this.connection = this.reconnect();
    });
    await client.connect();
    await client.query(`LISTEN ${CHANNEL}`);
    return client;
  }

  // Events published while the connection is down are lost to other
  // instances; clients refetch what they show when their socket reconnects.
  private async reconnect(): Promise<pg.Client> {
    for (;;) {
      await new Promise((resolve) => setTimeout(resolve, RECONNECT_MS));
      if (this.closed) throw new Error("Event relay closed");
      try {
        return await this.connect();
      } catch (error) {
        console.error("Event relay could not reconnect:", (error as Error).message);
      }
    }
  }

  private async encode(event: RelayedEvent): Promise<string> {
    const text = JSON.stringify({ event } satisfies Message);
    if (Buffer.byteLength(text) <= MAX_PAYLOAD_BYTES) return text;
    const id = randomUUID();
    const now = Date.now();
    await this.db
      .deleteFrom("relayed_events")
      .where("created_at", "<", new Date(now - KEEP_LARGE_EVENTS_MS).toISOString())
      .execute();
    await this.db
      .insertInto("relayed_events")
      .values({ id, body: JSON.stringify(event), created_at: new Date(now).toISOString() })
      .execute();
    return JSON.stringify({ ref: id } satisfies Message);
  }

  private receive(payload: string): void {
    this.receiving = this.receiving
      .then(async () => {
        const message = JSON.parse(payload) as Message;
        if ("event" in message) return this.deliver(message.event);
        const row = await this.db
          .selectFrom("relayed_events")
          .select("body")
          .where("id", "=", message.ref)
          .executeTakeFirst();
        if (row) this.deliver(JSON.parse(row.body) as RelayedEvent);
      })
      .catch((error: unknown) => console.error("Could not take a relayed event:", error));
  }
}
