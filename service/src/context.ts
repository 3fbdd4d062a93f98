import type { Access } from "./auth/access.js";
import type { SessionLifetimes } from "./auth/sessions.js";
import type { Db } from "./db/database.js";
import type { AccountLinks } from "./mail/links.js";
import type { ServicePubSub } from "./realtime/pubsub.js";
import type { SessionSockets } from "./realtime/session-sockets.js";
import type { ObjectStore } from "./storage/object-store.js";
import type { TestFaults } from "./testing/faults.js";

/** Collects Set-Cookie lines for the HTTP answer. */
export class CookieJar {
  readonly lines: string[] = [];

  set(lines: readonly string[]): void {
    this.lines.push(...lines);
  }
}

/** Shared by every request: the service's long-lived parts. */
export interface ServiceParts {
  db: Db;
  events: ServicePubSub;
  sockets: SessionSockets;
  lifetimes: SessionLifetimes;
  /** Cookies get the Secure attribute (the service runs on https). */
  secureCookies: boolean;
  /** Failures and delays asked for by the test hooks; null outside test mode. */
  faults: TestFaults | null;
  /** Client addresses that mails link to. */
  links: AccountLinks;
  /** Files given to the service. */
  storage: ObjectStore;
}

/** What every resolver receives. */
export interface ServiceContext extends ServiceParts {
  access: Access;
  /** Null over the WebSocket, where no cookies can be set. */
  cookies: CookieJar | null;
  /** The session token the caller presented (HTTP cookie), for refreshing. */
  presented: { sessionToken?: string };
}
