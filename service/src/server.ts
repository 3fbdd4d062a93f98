import {
  createServer as createHttpServer,
  type IncomingMessage,
  type Server,
  type ServerResponse,
} from "node:http";
import { createServer as createHttpsServer } from "node:https";
import type { AddressInfo } from "node:net";
import { LocalAssistant } from "./ai/local/local-assistant.js";
import { TokenBuckets } from "./ai/rate-limit.js";
import { DEFAULT_ACCOUNT_ENTRY, type ServiceConfig } from "./config.js";
import type { ServiceParts } from "./context.js";
import { openDatabase } from "./db/database.js";
import { AI_PATHS, AiEndpoints } from "./http/ai-endpoints.js";
import { HttpError, sendHttpError } from "./http/errors.js";
import { GraphQLHttp } from "./http/graphql.js";
import { OAuthEndpoints, isOAuthPath } from "./http/oauth.js";
import { OUTBOX_PATHS, serveOutbox } from "./http/outbox-page.js";
import { StaticFiles } from "./http/static-files.js";
import { TEST_HOOK_PREFIX, TestHooks } from "./http/test-hooks.js";
import { PostgresRelay } from "./realtime/postgres-relay.js";
import { PubSub, type ServiceEvents } from "./realtime/pubsub.js";
import { SessionSockets } from "./realtime/session-sockets.js";
import { attachSubscriptions } from "./realtime/subscriptions.js";
import { buildServiceSchema } from "./schema/build.js";
import { AccountLinks } from "./mail/links.js";
import { standInProviders } from "./oauth/providers.js";
import { isEmpty, seedDemoWorkspace } from "./seed/demo-workspace.js";
import { DirectoryStore } from "./storage/directory-store.js";
import { TestFaults } from "./testing/faults.js";

export interface RunningServer {
  /** The origin, e.g. "http://127.0.0.1:3000" (the API base is this plus "/"). */
  url: string;
  close(): Promise<void>;
}

const GRAPHQL_PATHS = new Set(["/", "/graphql"]);

function originOf(server: Server, host: string, secure: boolean): string {
  const { port } = server.address() as AddressInfo;
  const name = host === "0.0.0.0" || host === "::" ? "localhost" : host;
  const bracketed = name.includes(":") ? `[${name}]` : name;
  return `${secure ? "https" : "http"}://${bracketed}:${port}`;
}

function isAiPath(pathname: string): pathname is keyof typeof AI_PATHS {
  return Object.hasOwn(AI_PATHS, pathname);
}

export async function startServer(options: ServiceConfig): Promise<RunningServer> {
  const database = await openDatabase({ url: options.databaseUrl, path: options.dbPath });
  const { db } = database;
  const events = new PubSub<ServiceEvents>();
  let relay: PostgresRelay | null = null;
  const release = async () => {
    await relay?.close();
    await database.close();
  };
  try {
    if (options.seedDemo && (await isEmpty(db))) {
      await seedDemoWorkspace(db, options.demoPassword);
    }
    // Instances sharing a PostgreSQL database hear each other's events.
    if (database.url) {
      relay = await PostgresRelay.start(database.url, db, ({ topic, keys, payload }) =>
        events.deliver(topic, keys, payload),
      );
      events.useRelay(relay);
    }
  } catch (error) {
    await release();
    throw error;
  }

  const secure = options.tls !== null;
  const entry = options.accountEntry ?? DEFAULT_ACCOUNT_ENTRY;
  // Known once the server listens (the port may be chosen by the system).
  let ownOrigin = "";
  const clientOrigin = () => entry.publicUrl ?? ownOrigin;
  const parts: ServiceParts = {
    db,
    events,
    sockets: new SessionSockets(events),
    lifetimes: options.lifetimes,
    secureCookies: secure,
    faults: options.testMode ? new TestFaults() : null,
    links: new AccountLinks(clientOrigin),
    storage: new DirectoryStore(options.storageDir),
  };
  const schema = buildServiceSchema();
  const graphql = new GraphQLHttp(schema, parts);
  const ai = new AiEndpoints(
    parts,
    new LocalAssistant(),
    new TokenBuckets(db, options.aiRateLimit),
  );
  const files = new StaticFiles(options.clientDist);
  const outboxOn = options.testMode || entry.devOutbox;
  const standIns = options.testMode || entry.devSignIn ? standInProviders(db) : new Map();
  // The client is served from this service, or from the origins the settings name.
  const isClientOrigin = (origin: string, req: IncomingMessage) =>
    origin === clientOrigin() ||
    origin === ownOrigin ||
    origin === `${secure ? "https" : "http"}://${req.headers.host ?? ""}` ||
    entry.clientOrigins.includes(origin);
  const oauth = new OAuthEndpoints(parts, standIns, standIns, isClientOrigin);
  let hooks: TestHooks | null = null;

  const route = async (req: IncomingMessage, res: ServerResponse) => {
    const url = new URL(req.url ?? "/", "http://localhost");
    const { pathname } = url;
    if (pathname.startsWith(TEST_HOOK_PREFIX)) {
      if (!hooks) throw new HttpError(404, "Not found");
      return hooks.handle(req, res, url);
    }
    if (req.method === "POST" && GRAPHQL_PATHS.has(pathname)) return graphql.handle(req, res);
    if (isAiPath(pathname)) return ai.handle(req, res, AI_PATHS[pathname]);
    if (isOAuthPath(pathname)) return oauth.handle(req, res, url);
    if (outboxOn && OUTBOX_PATHS.has(pathname)) return serveOutbox(db, req, res, url);
    if (pathname.startsWith("/dev/")) throw new HttpError(404, "Not found");
    if (pathname === "/graphql" || pathname.startsWith("/api/")) {
      throw new HttpError(pathname === "/graphql" ? 405 : 404, "Not found", { Allow: "POST" });
    }
    if (req.method === "GET" || req.method === "HEAD") return files.serve(req, res, pathname);
    throw new HttpError(405, "Method not allowed", { Allow: "GET, HEAD, POST" });
  };

  const handler = (req: IncomingMessage, res: ServerResponse) => {
    route(req, res).catch((error: unknown) => {
      if (res.headersSent) {
        res.destroy();
        return;
      }
      if (error instanceof HttpError) return sendHttpError(res, error);
      console.error("Request failed:", error);
      sendHttpError(res, new HttpError(500, "Internal server error"));
    });
  };

  const server: Server = options.tls
    ? createHttpsServer({ cert: options.tls.cert, key: options.tls.key }, handler)
    : createHttpServer(handler);
  const subscriptions = attachSubscriptions(server, schema, parts);
  if (parts.faults) {
    hooks = new TestHooks({
      db,
      schema,
      faults: parts.faults,
      links: parts.links,
      events: parts.events,
      dropSockets: () => subscriptions.dropAll(),
    });
  }

  try {
    await new Promise<void>((resolve, reject) => {
      server.once("error", reject);
      server.listen(options.port, options.host, () => {
        server.off("error", reject);
        resolve();
      });
    });
  } catch (error) {
    await subscriptions.close();
    await release();
    throw error;
  }

  ownOrigin = originOf(server, options.host, secure);
  let closing: Promise<void> | null = null;
  return {
    url: ownOrigin,
    close() {
      closing ??= (async () => {
        await subscriptions.close();
        await new Promise<void>((resolve) => {
          server.close(() => resolve());
          server.closeAllConnections();
        });
        await release();
      })();
      return closing;
    },
  };
}
