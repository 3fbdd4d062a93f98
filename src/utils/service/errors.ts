// The service's error texts that the client acts on. The service answers with
// plain messages; these tests are by substring, as the service words them.

export const NO_ACCESS_TOKEN = "No access token";
export const INVALID_REFRESH_TOKEN = "Invalid refresh token";

const EXPIRED_EXACT = [
  NO_ACCESS_TOKEN,
  "Token expired or invalid",
  "jwt expired",
  "JWT expired",
  "token has expired",
] as const;
const EXPIRED_ANY_CASE = ["token expired", "expired token"] as const;

/** The text of an error value of any shape. */
export function errorMessage(error: unknown): string {
  if (typeof error === "string") return error;
  if (error !== null && typeof error === "object" && "message" in error) {
    const { message } = error as { message: unknown };
    if (typeof message === "string") return message;
  }
  return "";
}

/** No session at all: the client goes to the sign-in page. */
export function isNoAccessToken(message: string | null | undefined): boolean {
  return (message ?? "").includes(NO_ACCESS_TOKEN);
}

/** The session has expired (or is missing): refresh once, then repeat once. */
export function isSessionExpired(message: string | null | undefined): boolean {
  const text = message ?? "";
  if (EXPIRED_EXACT.some((part) => text.includes(part))) return true;
  const lower = text.toLowerCase();
  return EXPIRED_ANY_CASE.some((part) => lower.includes(part));
}

/** The refresh itself was refused: the client goes to the sign-in page. */
export function isInvalidRefreshToken(message: string | null | undefined): boolean {
  return (message ?? "").includes(INVALID_REFRESH_TOKEN);
}

/** `login` found no account for the e-mail address. */
export function isNoSuchUserFound(message: string | null | undefined): boolean {
  return (message ?? "").includes("No such user found");
}

/** `verifyAccount`: the link was used already. */
export function isLinkUsed(message: string | null | undefined): boolean {
  return (message ?? "").includes("Link used");
}

/** `verifyAccount`: the account does not exist. */
export function isNoSuchUser(message: string | null | undefined): boolean {
  return (message ?? "").includes("No such user");
}

// JSON endpoints ("api/ai-request", "api/brain").

export const RATE_LIMIT_MESSAGE = "Rate limit exceeded. Please try again later.";
export const TOO_MANY_REQUESTS_MESSAGE = "Too many requests. Please try again later.";

export function isRateLimited(response: Pick<Response, "status">): boolean {
  return response.status === 429;
}

export function isUnauthorized(response: Pick<Response, "status">): boolean {
  return response.status === 401;
}

/**
 * What to tell the user about a 429: the service's `details.message`, the
 * general text when the body has none, or the plain one when it is not JSON.
 */
export async function rateLimitDescription(response: Pick<Response, "json">): Promise<string> {
  let body: unknown;
  try {
    body = await response.json();
  } catch {
    return TOO_MANY_REQUESTS_MESSAGE;
  }
  const details =
    body !== null && typeof body === "object" ? (body as { details?: unknown }).details : undefined;
  const message =
    details !== null && typeof details === "object"
      ? (details as { message?: unknown }).message
      : undefined;
  return typeof message === "string" && message.trim() !== "" ? message : RATE_LIMIT_MESSAGE;
}
