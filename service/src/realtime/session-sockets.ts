import type { WebSocket } from "ws";

// graphql-ws close code for a connection that is no longer authorised.
export const CLOSE_FORBIDDEN = 4403;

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
      socket.close(CLOSE_FORBIDDEN, "Session ended");
    }
  }

  closeAll(): void {
    for (const set of this.bySession.values()) {
      for (const socket of set) socket.close(1001, "Server shutting down");
    }
  }
}
