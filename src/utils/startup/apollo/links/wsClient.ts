import { createClient, type Client, type ClientOptions } from "graphql-ws";
import { GRAPHQL_WS_URL } from "@/utils/service/addresses";
import { USER_COOKIE, readAccessToken, readRawCookie } from "@/utils/service/cookies";
import { ReconnectPacer } from "./backoff";
import { installRecoveryListeners } from "./recovery";

export const KEEP_ALIVE_MS = 10000;

export type ConnectionParams = {
  authorization: string;
  user: string;
};

function documentCookies(): string {
  return typeof document === "undefined" ? "" : document.cookie;
}

/**
 * What the socket sends when it connects: the bearer token and the raw "user"
 * cookie, read afresh at every attempt so a refreshed session is picked up.
 * Without either cookie nothing is sent.
 */
export function connectionParamsFrom(cookies: string): ConnectionParams | undefined {
  const token = readAccessToken(cookies);
  const user = readRawCookie(USER_COOKIE, cookies);
  if (token === null || user === null || user === "") return undefined;
  return { authorization: `Bearer ${token}`, user };
}

/** Retries last as long as the session's token cookie does; the online flag is not consulted. */
export function shouldRetryConnection(cookies: string): boolean {
  return readAccessToken(cookies) !== null;
}

function logSocket(event: "Connecting" | "Opened" | "Closed" | "Error"): void {
  console.log(`${new Date().toLocaleString()} WebSocket ${event}`);
}

/** The page's pacer, shared with the recovery listeners. */
export const pageReconnectPacer = new ReconnectPacer();

export interface WsClientOptions {
  url?: string;
  onConnected: () => void;
  pacer?: ReconnectPacer;
  cookies?: () => string;
  webSocketImpl?: unknown;
}

export function wsClientOptions({
  url = GRAPHQL_WS_URL,
  onConnected,
  pacer = pageReconnectPacer,
  cookies = documentCookies,
  webSocketImpl,
}: WsClientOptions): ClientOptions<ConnectionParams | undefined> {
  return {
    url,
    lazy: true,
    keepAlive: KEEP_ALIVE_MS,
    retryAttempts: Infinity,
    connectionParams: () => connectionParamsFrom(cookies()),
    shouldRetry: () => shouldRetryConnection(cookies()),
    retryWait: pacer.retryWait,
    ...(webSocketImpl === undefined ? {} : { webSocketImpl }),
    on: {
      connecting: () => logSocket("Connecting"),
      opened: () => {
        logSocket("Opened");
        onConnected();
      },
      closed: () => logSocket("Closed"),
      error: () => logSocket("Error"),
    },
  };
}

/** The lazy graphql-ws client; installs the page's recovery listeners. */
export function createWsClient(options: WsClientOptions): Client {
  const pacer = options.pacer ?? pageReconnectPacer;
  installRecoveryListeners(() => pacer.forceNextRetry());
  return createClient(wsClientOptions({ ...options, pacer }));
}
