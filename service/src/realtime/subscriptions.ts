import { GraphQLError, type GraphQLSchema } from "graphql";
import { useServer as serveGraphQLOverWs } from "graphql-ws/use/ws";
import type { IncomingMessage, Server } from "node:http";
import type { Duplex } from "node:stream";
import { WebSocketServer, type WebSocket } from "ws";
import { Access } from "../auth/access.js";
import { sessionById, sessionByWsToken, type SessionState } from "../auth/sessions.js";
import type { ServiceContext, ServiceParts } from "../context.js";
import { Messages } from "../errors.js";
import { DocumentCache, formatErrors } from "../schema/documents.js";
import { CLOSE_DROPPED, CLOSE_UNAUTHORISED } from "./session-sockets.js";

/** Paths on which the subscription socket is served. */
const SUBSCRIPTION_PATHS = new Set(["/", "/graphql"]);
// graphql-ws messages are small; refuse anything that is not.
const MAX_MESSAGE_BYTES = 1024 * 1024;

/** The bearer token from the connection parameters ("Bearer <token>"). */
export function bearerToken(
  params: Readonly<Record<string, unknown>> | undefined,
): string | undefined {
  const value = params?.authorization;
  if (typeof value !== "string") return undefined;
  const match = /^Bearer\s+(\S+)$/i.exec(value.trim());
  return match?.[1];
}

function refuseUpgrade(socket: Duplex, status: string): void {
  socket.end(`HTTP/1.1 ${status}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
  socket.destroy();
}

/** Why a connection is refused; the client's session-expired test matches it. */
function refusal(state: SessionState): string {
  return state.kind === "none" ? Messages.noAccessToken : Messages.tokenExpired;
}

export interface SubscriptionServer {
  /** Closes every socket with a code the client retries; for the test hooks. */
  dropAll(): number;
  close(): Promise<void>;
}

/**
 * graphql-ws on the HTTP server's upgrade path. The connection must present
 * the access token of a live session as its `authorization` parameter; that is
 * the only identity the socket has (the client's `user` parameter is never
 * read). A refused connection closes with 4403, which graphql-ws clients
 * retry, so a client whose token was renewed meanwhile gets back in. The
 * session is checked again for every subscription, and its sockets close when
 * it ends.
 */
export function attachSubscriptions(
  server: Server,
  schema: GraphQLSchema,
  parts: ServiceParts,
): SubscriptionServer {
  const wss = new WebSocketServer({ noServer: true, maxPayload: MAX_MESSAGE_BYTES });
  const documents = new DocumentCache(schema);
  // The session each acknowledged socket signed in with.
  const sessionOf = new WeakMap<WebSocket, string>();

  const onUpgrade = (req: IncomingMessage, socket: Duplex, head: Buffer) => {
    const pathname = new URL(req.url ?? "/", "http://localhost").pathname;
    // Document collaboration sockets ("/collaboration/<room>") are not served yet.
    if (!SUBSCRIPTION_PATHS.has(pathname)) return refuseUpgrade(socket, "404 Not Found");
    wss.handleUpgrade(req, socket, head, (ws) => wss.emit("connection", ws, req));
  };
  server.on("upgrade", onUpgrade);

  const disposable = serveGraphQLOverWs(
    {
      schema,
      async onConnect(ctx) {
        const state = await sessionByWsToken(parts.db, bearerToken(ctx.connectionParams));
        if (state.kind !== "valid") {
          ctx.extra.socket.close(CLOSE_UNAUTHORISED, refusal(state));
          return false;
        }
        // The socket may have gone while the session was looked up.
        if (ctx.extra.socket.readyState !== ctx.extra.socket.OPEN) return false;
        sessionOf.set(ctx.extra.socket, state.session.id);
        parts.sockets.add(state.session.id, ctx.extra.socket);
        return true;
      },
      async onSubscribe(ctx, _id, payload) {
        const prepared = documents.prepare(payload.query, payload.operationName ?? undefined);
        if (!prepared.ok) return prepared.errors;
        if (prepared.operation !== "subscription") {
          return [new GraphQLError("Only subscriptions are served over the WebSocket")];
        }
        await parts.faults?.waitFor(prepared.name);
        const sessionId = sessionOf.get(ctx.extra.socket);
        const state: SessionState = sessionId
          ? await sessionById(parts.db, sessionId)
          : { kind: "none" };
        const contextValue: ServiceContext = {
          ...parts,
          access: new Access(parts.db, state),
          cookies: null,
          presented: {},
        };
        return {
          schema,
          document: prepared.document,
          variableValues: payload.variables ?? undefined,
          operationName: payload.operationName ?? undefined,
          contextValue,
        };
      },
      onNext(_ctx, _id, _payload, _args, result) {
        if (!result.errors?.length) return result;
        return { ...result, errors: formatErrors(result.errors) as unknown as GraphQLError[] };
      },
    },
    wss,
    10_000,
  );

  return {
    dropAll() {
      const open = [...wss.clients];
      for (const socket of open) socket.close(CLOSE_DROPPED, "Dropped");
      return open.length;
    },
    async close() {
      server.off("upgrade", onUpgrade);
      parts.sockets.closeAll();
      await disposable.dispose();
    },
  };
}
