import type { WebSocket } from "ws";
import { SESSION_ENDED_KEY, type ServicePubSub } from "./pubsub.js";

/**
 * graphql-ws close code for a connection without a valid session. graphql-ws
 * clients retry it (4401 would end their retries for good), so a socket that
 * presented a token just renewed gets back in once it has the new one; a
 * signed-out client has no token cookie left and stops on its own.
 */
export const CLOSE_UNAUTHORISED = 4403;

/** "Service Restart": the service let go of the socket; clients reconnect. */
export const CLOSE_DROPPED = 1012;

/**
 * Live subscription sockets by session, so that ending a session closes them,
 * on whichever service instance they are connected to.
 */
export class SessionSockets {
  private readonly bySession = new Map<string, Set<WebSocket>>();
  private readonly stopListening: () => void;

  constructor(private readonly events: ServicePubSub) {
    this.stopListening = events.listen("sessionEnded", SESSION_ENDED_KEY, ({ sessionId }) =>
      this.closeLocal(sessionId),
    );
  }

  add(sessionId: string, socket: WebSocket): void {
    let set = this.bySession.get(sessionId);
    if (!set) this.bySession.set(sessionId, (set = new Set()));
    set.add(socket);
    socket.once("close", () => {
      set.delete(socket);
      if (set.size === 0 && this.bySession.get(sessionId) === set) this.bySession.delete(sessionId);
    });
  }

  /** Closes the session's sockets here and on every other instance. */
  closeSession(sessionId: string): void {
    this.events.publish("sessionEnded", SESSION_ENDED_KEY, { sessionId });
  }

  private closeLocal(sessionId: string): void {
    for (const socket of this.bySession.get(sessionId) ?? []) {
      socket.close(CLOSE_UNAUTHORISED, "Session ended");
    }
  }

  closeAll(): void {
    this.stopListening();
    for (const set of this.bySession.values()) {
      for (const socket of set) socket.close(1001, "Server shutting down");
    }
  }
}
