import { execute, type GraphQLSchema } from "graphql";
import type { IncomingMessage, ServerResponse } from "node:http";
import { Access } from "../auth/access.js";
import { CookieNames, clearedCookies, readCookies } from "../auth/cookies.js";
import { sessionByToken } from "../auth/sessions.js";
import { CookieJar, type ServiceContext, type ServiceParts } from "../context.js";
import { Messages } from "../errors.js";
import { DocumentCache, formatErrors } from "../schema/documents.js";
import { readBody } from "./body.js";
import { HttpError, sendJson } from "./errors.js";

// Operations carry editor documents and small binary states; uploads go elsewhere.
const BODY_LIMIT = 16 * 1024 * 1024;

interface GraphQLRequest {
  query: string;
  variables?: Record<string, unknown>;
  operationName?: string;
}

function parseRequest(body: Buffer): GraphQLRequest {
  let value: unknown;
  try {
    value = JSON.parse(body.toString("utf8"));
  } catch {
    throw new HttpError(400, "Request body is not valid JSON");
  }
  if (typeof value !== "object" || value === null || Array.isArray(value)) {
    throw new HttpError(400, "Request body must be a JSON object");
  }
  const { query, variables, operationName } = value as Record<string, unknown>;
  if (typeof query !== "string" || query.trim() === "") {
    throw new HttpError(400, "Request must contain a query");
  }
  if (variables != null && (typeof variables !== "object" || Array.isArray(variables))) {
    throw new HttpError(400, "Variables must be an object");
  }
  if (operationName != null && typeof operationName !== "string") {
    throw new HttpError(400, "Operation name must be a string");
  }
  return {
    query,
    variables: (variables ?? undefined) as Record<string, unknown> | undefined,
    operationName: operationName ?? undefined,
  };
}

/** GraphQL over HTTP POST, authenticated by the session cookie. */
export class GraphQLHttp {
  private readonly documents: DocumentCache;

  constructor(
    private readonly schema: GraphQLSchema,
    private readonly parts: ServiceParts,
  ) {
    this.documents = new DocumentCache(schema);
  }

  async handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const type = (req.headers["content-type"] ?? "").split(";")[0].trim().toLowerCase();
    // JSON only: a cross-site form cannot send it without a CORS preflight.
    if (type !== "application/json" && type !== "application/graphql-response+json") {
      throw new HttpError(415, "Content-Type must be application/json");
    }
    const request = parseRequest(await readBody(req, BODY_LIMIT));

    const prepared = this.documents.prepare(request.query, request.operationName);
    if (!prepared.ok) return sendJson(res, 200, { errors: formatErrors(prepared.errors) });
    if (prepared.operation === "subscription") {
      return sendJson(res, 200, {
        errors: [{ message: "Subscriptions are served over the WebSocket" }],
      });
    }

    await this.parts.faults?.waitFor(prepared.name);
    const cookies = readCookies(req.headers.cookie);
    const sessionToken = cookies[CookieNames.session] || undefined;
    const jar = new CookieJar();
    const context: ServiceContext = {
      ...this.parts,
      access: new Access(this.parts.db, await sessionByToken(this.parts.db, sessionToken)),
      cookies: jar,
      presented: { sessionToken },
    };
    const result = await execute({
      schema: this.schema,
      document: prepared.document,
      variableValues: request.variables,
      operationName: request.operationName,
      contextValue: context,
    });
    // Requests refused before execution (bad variables) carry no data key.
    const body: Record<string, unknown> = "data" in result ? { data: result.data ?? null } : {};
    if (result.errors?.length) body.errors = formatErrors(result.errors);
    // Without a session the browser's "user" cookie is stale: left in place it
    // would keep sending the client from the sign-in page back to the dashboard.
    const sessionGone = result.errors?.some(
      (error) =>
        error.message === Messages.noAccessToken || error.message === Messages.invalidRefreshToken,
    );
    const holdsSessionCookies = Object.values(CookieNames).some(
      (name) => cookies[name] !== undefined,
    );
    if (sessionGone && holdsSessionCookies && jar.lines.length === 0) {
      jar.set(clearedCookies(this.parts.secureCookies));
    }
    sendJson(res, 200, body, jar.lines.length > 0 ? { "Set-Cookie": jar.lines } : {});
  }
}
