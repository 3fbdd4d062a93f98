import { GraphQLError, type GraphQLSchema } from "graphql";
import { useServer as serveGraphQLOverWs } from "graphql-ws/use/ws";
import type { IncomingMessage, Server } from "node:http";
import type { Duplex } from "node:stream";
import { WebSocketServer } from "ws";
import { Access } from "../auth/access.js";
import { sessionByWsToken, type SessionState } from "../auth/sessions.js";
import type { ServiceContext, ServiceParts } from "../context.js";
import { DocumentCache, formatErrors } from "../schema/documents.js";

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

/**
 * graphql-ws on the HTTP server's upgrade path. The connection must present
 * the bearer token of a live session; the session is checked again for every
 * subscription, and its sockets close when it ends.
 */
export function attachSubscriptions(
  server: Server,
  schema: GraphQLSchema,
  parts: ServiceParts,
): { close(): Promise<void> } {
  const wss = new WebSocketServer({ noServer: true, maxPayload: MAX_MESSAGE_BYTES });
  const documents = new DocumentCache(schema);

  const onUpgrade = (req: IncomingMessage, socket: Duplex, head: Buffer) => {
    const pathname = new URL(req.url ?? "/", "http://localhost").pathname;
    // Document collaboration sockets ("/collaboration/<room>") are not served yet.
    if (!SUBSCRIPTION_PATHS.has(pathname)) return refuseUpgrade(socket, "404 Not Found");
    wss.handleUpgrade(req, socket, head, (ws) => wss.emit("connection", ws, req));
  };
  server.on("upgrade", onUpgrade);

  const stateOf = (params: Readonly<Record<string, unknown>> | undefined): SessionState =>
    sessionByWsToken(parts.db, bearerToken(params));

  const disposable = serveGraphQLOverWs(
    {
      schema,
      onConnect(ctx) {
        const state = stateOf(ctx.connectionParams);
        if (state.kind !== "valid") return false;
        parts.sockets.add(state.session.id, ctx.extra.socket);
        return true;
      },
      onSubscribe(ctx, _id, payload) {
        const prepared = documents.prepare(payload.query, payload.operationName ?? undefined);
        if (!prepared.ok) return prepared.errors;
        if (prepared.operation !== "subscription") {
          return [new GraphQLError("Only subscriptions are served over the WebSocket")];
        }
        const contextValue: ServiceContext = {
          ...parts,
          access: new Access(parts.db, stateOf(ctx.connectionParams)),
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
    async close() {
      server.off("upgrade", onUpgrade);
      parts.sockets.closeAll();
      await disposable.dispose();
    },
  };
}
