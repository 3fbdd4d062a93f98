import type { IncomingMessage } from "node:http";
import { readBody } from "./body.js";
import { HttpError } from "./errors.js";

/**
 * A JSON object from a request body. JSON only: a cross-site form cannot send
 * it without a CORS preflight.
 */
export async function readJsonObject(
  req: IncomingMessage,
  limit: number,
): Promise<Record<string, unknown>> {
  const type = (req.headers["content-type"] ?? "").split(";")[0].trim().toLowerCase();
  if (type !== "application/json") {
    throw new HttpError(415, "Content-Type must be application/json");
  }
  let value: unknown;
  try {
    value = JSON.parse((await readBody(req, limit)).toString("utf8"));
  } catch (error) {
    if (error instanceof HttpError) throw error;
    throw new HttpError(400, "Request body is not valid JSON");
  }
  if (typeof value !== "object" || value === null || Array.isArray(value)) {
    throw new HttpError(400, "Request body must be a JSON object");
  }
  return value as Record<string, unknown>;
}
