import { sessionAlive } from "../auth/sessions.js";
import type { ServiceContext } from "../context.js";
import type { ServiceEvents } from "../realtime/pubsub.js";
import type { RootResolvers } from "./types.js";

type InstallationEvent = ServiceEvents["githubInstallation"];

// Installations belong to the user who connected them; the local service has
// no GitHub connection, so nothing publishes here until one is configured.
const subGithubInstallation = {
  async subscribe(
    _: unknown,
    _args: Record<string, never>,
    { db, access, events }: ServiceContext,
  ) {
    const viewer = await access.viewer();
    return events.subscribe("githubInstallation", viewer.userId, () =>
      sessionAlive(db, viewer.sessionId),
    );
  },
  resolve(event: InstallationEvent) {
    return event.installation;
  },
};

export const integrationResolvers: RootResolvers = {
  Subscription: { subGithubInstallation },
};
