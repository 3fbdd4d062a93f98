import type { GraphQLSchema } from "graphql";
import type { IncomingMessage, ServerResponse } from "node:http";
import { CookieNames, readCookies } from "../auth/cookies.js";
import { expireSession, sessionByToken } from "../auth/sessions.js";
import type { Db } from "../db/database.js";
import { ServiceError } from "../errors.js";
import { inviteToSpace } from "../domain/invitations/space-invitations.js";
import type { AccountLinks } from "../mail/links.js";
import type { ServiceEvents, ServicePubSub } from "../realtime/pubsub.js";
import { MAX_DELAY_MS, type TestFaults } from "../testing/faults.js";
import { HttpError, sendJson } from "./errors.js";
import { readJsonObject } from "./json-body.js";

export const TEST_HOOK_PREFIX = "/__test/";

const BODY_LIMIT = 64 * 1024;

export interface TestHookParts {
  db: Db;
  schema: GraphQLSchema;
  faults: TestFaults;
  links: AccountLinks;
  events: ServicePubSub;
  /** Closes every subscription socket; answers how many there were. */
  dropSockets(): number;
}

function rootFields(schema: GraphQLSchema): Set<string> {
  const types = [schema.getQueryType(), schema.getMutationType(), schema.getSubscriptionType()];
  return new Set(types.flatMap((type) => Object.keys(type?.getFields() ?? {})));
}

function text(body: Record<string, unknown>, key: string): string {
  const value = body[key];
  if (typeof value !== "string" || value === "") throw new HttpError(400, `${key} must be a text`);
  return value;
}

function wholeNumber(
  body: Record<string, unknown>,
  key: string,
  range: { min: number; max: number },
): number | undefined {
  const value = body[key];
  if (value === undefined || value === null) return undefined;
  if (typeof value !== "number" || !Number.isInteger(value)) {
    throw new HttpError(400, `${key} must be a whole number`);
  }
  if (value < range.min || value > range.max) {
    throw new HttpError(400, `${key} must be from ${range.min} to ${range.max}`);
  }
  return value;
}

/**
 * Hooks for end-to-end tests, mounted only when the service starts in test
 * mode (every path under /__test/ is a 404 otherwise). All are POST:
 * - expire-session[?refresh=1]: expires the caller's session (with refresh=1
 *   beyond refreshing too);
 * - inject-error { field, message, count? }: the next `count` (default 1) calls
 *   of a root field fail with `message`;
 * - delay { operationName, ms, count? }: that operation waits `ms` first, on
 *   the next `count` calls or on every call until reset; 0 ms removes it;
 * - drop-sockets: closes every subscription socket with a code clients retry;
 * - listeners { topic, key }: how many subscriptions wait on a topic's key,
 *   so a test publishes only once the page it watches is listening;
 * - invite { project, email, invitedBy? }: invites the address to a space and
 *   mails the link to the outbox, as the team's invite action will;
 * - reset: removes every injected error and delay.
 */
export class TestHooks {
  private readonly fields: Set<string>;

  constructor(private readonly parts: TestHookParts) {
    this.fields = rootFields(parts.schema);
  }

  async handle(req: IncomingMessage, res: ServerResponse, url: URL): Promise<void> {
    if (req.method !== "POST") throw new HttpError(405, "Method not allowed", { Allow: "POST" });
    const { db, faults } = this.parts;
    switch (url.pathname.slice(TEST_HOOK_PREFIX.length)) {
      case "expire-session": {
        const token = readCookies(req.headers.cookie)[CookieNames.session];
        const state = await sessionByToken(db, token);
        if (state.kind !== "valid" && state.kind !== "expired") {
          throw new HttpError(404, "No session");
        }
        await expireSession(db, state.session.id, url.searchParams.get("refresh") === "1");
        return sendJson(res, 200, { expired: true });
      }
      case "inject-error": {
        const body = await readJsonObject(req, BODY_LIMIT);
        const field = text(body, "field");
        if (!this.fields.has(field)) throw new HttpError(400, `Unknown root field "${field}"`);
        const message = text(body, "message");
        const count = wholeNumber(body, "count", { min: 1, max: 1000 }) ?? 1;
        faults.injectError(field, message, count);
        return sendJson(res, 200, { field, message, count });
      }
      case "delay": {
        const body = await readJsonObject(req, BODY_LIMIT);
        const operationName = text(body, "operationName");
        const ms = wholeNumber(body, "ms", { min: 0, max: MAX_DELAY_MS });
        if (ms === undefined) throw new HttpError(400, "ms must be a whole number");
        const count = wholeNumber(body, "count", { min: 1, max: 1000 }) ?? null;
        faults.delay(operationName, ms, count);
        return sendJson(res, 200, { operationName, ms, count });
      }
      case "invite": {
        const body = await readJsonObject(req, BODY_LIMIT);
        const invitedBy = typeof body.invitedBy === "string" ? body.invitedBy : null;
        const projectId = text(body, "project");
        const email = text(body, "email");
        let issued;
        try {
          issued = await inviteToSpace(db, this.parts.links, { projectId, email, invitedBy });
        } catch (error) {
          if (error instanceof ServiceError) throw new HttpError(404, error.message);
          throw error;
        }
        return sendJson(res, 200, {
          invitationId: issued.invitationId,
          userId: issued.userId,
          pending: issued.pending,
        });
      }
      case "listeners": {
        const body = await readJsonObject(req, BODY_LIMIT);
        const topic = text(body, "topic");
        const key = text(body, "key");
        return sendJson(res, 200, {
          count: this.parts.events.count(topic as keyof ServiceEvents & string, key),
        });
      }
      case "drop-sockets":
        return sendJson(res, 200, { dropped: this.parts.dropSockets() });
      case "reset":
        faults.reset();
        return sendJson(res, 200, { reset: true });
      default:
        throw new HttpError(404, "Not found");
    }
  }
}
