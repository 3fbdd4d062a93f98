import type { WebSocket } from "ws";

/**
 * graphql-ws close code for a connection without a valid session. graphql-ws
 * clients retry it (4401 would end their retries for good), so a socket that
 * presented a token just renewed gets back in once it has the new one; a
 * signed-out client has no token cookie left and stops on its own.
 */
export const CLOSE_UNAUTHORISED = 4403;

/** "Service Restart": the service let go of the socket; clients reconnect. */
export const CLOSE_DROPPED = 1012;

/** Live subscription sockets by session, so that ending a session closes them. */
export class SessionSockets {
  private readonly bySession = new Map<string, Set<WebSocket>>();

  add(sessionId: string, socket: WebSocket): void {
    let set = this.bySession.get(sessionId);
    if (!set) this.bySession.set(sessionId, (set = new Set()));
    set.add(socket);
    socket.once("close", () => {
      set.delete(socket);
      if (set.size === 0 && this.bySession.get(sessionId) === set) this.bySession.delete(sessionId);
    });
  }

  closeSession(sessionId: string): void {
    for (const socket of this.bySession.get(sessionId) ?? []) {
      socket.close(CLOSE_UNAUTHORISED, "Session ended");
    }
  }

  closeAll(): void {
    for (const set of this.bySession.values()) {
      for (const socket of set) socket.close(1001, "Server shutting down");
    }
  }
}
