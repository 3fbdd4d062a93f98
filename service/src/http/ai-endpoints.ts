import type { IncomingMessage, ServerResponse } from "node:http";
import type {
  AnswerPart,
  Assistant,
  ChatQuestion,
  EditorRequest,
  SpaceSummary,
  WorkspaceView,
} from "../ai/assistant.js";
import type { TokenBuckets } from "../ai/rate-limit.js";
import { streamLine } from "../ai/stream-format.js";
import { workspaceViewOf } from "../ai/workspace-view.js";
import { Access } from "../auth/access.js";
import { CookieNames, readCookies } from "../auth/cookies.js";
import { sessionByToken } from "../auth/sessions.js";
import type { ServiceParts } from "../context.js";
import { Messages, ServiceError } from "../errors.js";
import { HttpError, sendJson } from "./errors.js";
import { readJsonObject } from "./json-body.js";

export const AI_PATHS = { "/api/brain": "brain", "/api/ai-request": "ai-request" } as const;
export type AiEndpoint = (typeof AI_PATHS)[keyof typeof AI_PATHS];

// A whole document travels as editor blocks with every request.
const BODY_LIMIT = 8 * 1024 * 1024;
const MAX_TEXT = 100_000;

/** The JSON endpoints answer failures as { details: { message } }. */
function sendFailure(
  res: ServerResponse,
  status: number,
  message: string,
  headers: Record<string, string> = {},
): void {
  sendJson(res, status, { details: { message } }, headers);
}

function optionalText(body: Record<string, unknown>, key: string): string | null {
  const value = body[key];
  if (value === undefined || value === null) return null;
  if (typeof value !== "string") throw new HttpError(400, `${key} must be a text`);
  if (value.length > MAX_TEXT) throw new HttpError(413, `${key} is too long`);
  return value;
}

function requiredText(body: Record<string, unknown>, key: string): string {
  const value = optionalText(body, key);
  if (value === null || value.trim() === "") throw new HttpError(400, `${key} is required`);
  return value;
}

async function chatQuestion(
  body: Record<string, unknown>,
  access: Access,
  workspace: WorkspaceView,
): Promise<ChatQuestion> {
  const project = optionalText(body, "project");
  let space: SpaceSummary | null = null;
  if (project) {
    // Refused like a space that does not exist unless the caller belongs to it.
    const { id } = await access.space(project);
    space = (await workspace.spaces()).find((candidate) => candidate.id === id) ?? null;
  }
  return {
    message: requiredText(body, "message"),
    action: optionalText(body, "action"),
    conversation: optionalText(body, "conversation"),
    space,
  };
}

function editorRequest(body: Record<string, unknown>): EditorRequest {
  const context = body.context ?? {};
  if (typeof context !== "object" || context === null || Array.isArray(context)) {
    throw new HttpError(400, "context must be an object");
  }
  const { blocks = [], title = "" } = context as Record<string, unknown>;
  if (!Array.isArray(blocks)) throw new HttpError(400, "context.blocks must be a list");
  if (typeof title !== "string") throw new HttpError(400, "context.title must be a text");
  return {
    action: requiredText(body, "action"),
    message: optionalText(body, "message") ?? "",
    title,
    blocks,
  };
}

/**
 * POST "api/brain" and "api/ai-request": JSON in, the answer streamed back as
 * lines. The session cookie is the credential (401 without a live session),
 * and each session draws on its own token bucket (429 when it is empty).
 */
export class AiEndpoints {
  constructor(
    private readonly parts: ServiceParts,
    private readonly assistant: Assistant,
    private readonly buckets: TokenBuckets,
  ) {}

  async handle(req: IncomingMessage, res: ServerResponse, endpoint: AiEndpoint): Promise<void> {
    try {
      await this.answer(req, res, endpoint);
    } catch (error) {
      if (res.headersSent) throw error;
      if (error instanceof HttpError) return sendFailure(res, error.status, error.message);
      if (error instanceof ServiceError) {
        const status = error.code === "NOT_FOUND" ? 404 : error.code === "FORBIDDEN" ? 403 : 400;
        return sendFailure(res, status, error.message);
      }
      throw error;
    }
  }

  private async answer(
    req: IncomingMessage,
    res: ServerResponse,
    endpoint: AiEndpoint,
  ): Promise<void> {
    if (req.method !== "POST") {
      return sendFailure(res, 405, "Method not allowed", { Allow: "POST" });
    }
    const { db } = this.parts;
    const state = await sessionByToken(db, readCookies(req.headers.cookie)[CookieNames.session]);
    const access = new Access(db, state);
    const viewer = await access.optionalViewer();
    if (!viewer) {
      const message = state.kind === "none" ? Messages.noAccessToken : Messages.tokenExpired;
      return sendFailure(res, 401, message);
    }
    const admission = await this.buckets.take(viewer.sessionId);
    if (!admission.ok) {
      const seconds = Math.max(1, Math.ceil(admission.retryAfterMs / 1000));
      return sendFailure(
        res,
        429,
        `Too many AI requests. Please wait ${seconds} ${seconds === 1 ? "second" : "seconds"} and try again.`,
        { "Retry-After": String(seconds) },
      );
    }

    const body = await readJsonObject(req, BODY_LIMIT);
    const workspace = await workspaceViewOf(db, access);
    const parts =
      endpoint === "brain"
        ? this.assistant.answerChat(await chatQuestion(body, access, workspace), workspace)
        : this.assistant.answerEditor(editorRequest(body), workspace);
    await stream(res, parts);
  }
}

async function stream(res: ServerResponse, parts: AsyncIterable<AnswerPart>): Promise<void> {
  let gone = false;
  res.once("close", () => (gone = true));
  res.writeHead(200, {
    "Content-Type": "text/plain; charset=utf-8",
    "Cache-Control": "no-store",
    "X-Content-Type-Options": "nosniff",
  });
  // Leaving the loop early ends the assistant's work when the caller aborts.
  for await (const part of parts) {
    if (gone) break;
    if (!res.write(streamLine(part))) await drained(res);
  }
  res.end();
}

function drained(res: ServerResponse): Promise<void> {
  return new Promise((resolve) => {
    const done = () => {
      res.off("drain", done);
      res.off("close", done);
      resolve();
    };
    res.on("drain", done);
    res.on("close", done);
  });
}
