import { showToast } from "@/cindera";
import { i18n } from "@/utils/i18n";
import { AI_REQUEST_URL, BRAIN_URL } from "@/utils/service/addresses";
import {
  RATE_LIMIT_MESSAGE,
  TOO_MANY_REQUESTS_MESSAGE,
  isRateLimited,
  isUnauthorized,
  rateLimitDescription,
} from "@/utils/service/errors";
import { goToSignIn } from "./navigation";
import { refreshToken } from "./refreshToken";

export const AUTHENTICATION_FAILED_MESSAGE = "Authentication failed. Please sign in again.";
export const RETRIES_EXHAUSTED_MESSAGE = "Request failed after retries";

export class RateLimitError extends Error {
  override name = "RateLimitError";
  constructor() {
    super(RATE_LIMIT_MESSAGE);
  }
}

export class AuthenticationError extends Error {
  override name = "AuthenticationError";
  constructor() {
    super(AUTHENTICATION_FAILED_MESSAGE);
  }
}

export class RetriesExhaustedError extends Error {
  override name = "RetriesExhaustedError";
  constructor() {
    super(RETRIES_EXHAUSTED_MESSAGE);
  }
}

export interface RetryDeps {
  refreshToken: () => Promise<void>;
  goToSignIn: () => void;
  toastRateLimit: (description: string) => void;
  wait: (ms: number) => Promise<void>;
}

// The general texts are ours, so they are shown translated; the service's own message as it comes.
function translatedDescription(description: string): string {
  if (description === RATE_LIMIT_MESSAGE) return i18n.t("transport.rate_limit_description");
  if (description === TOO_MANY_REQUESTS_MESSAGE) return i18n.t("transport.too_many_requests");
  return description;
}

const defaultDeps: RetryDeps = {
  refreshToken: () => refreshToken(),
  goToSignIn,
  toastRateLimit: (description) =>
    showToast({
      variant: "error",
      title: i18n.t("transport.rate_limit_title"),
      description: translatedDescription(description),
    }),
  wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
};

/**
 * Sends a request to a JSON endpoint: a rate limit is shown and not retried,
 * an expired session is refreshed and the request sent again, a network
 * failure is retried with growing waits; any other answer is returned as is.
 */
export async function handleRateLimitRetry(
  request: () => Promise<Response>,
  maxRetries = 3,
  baseDelay = 1000,
  overrides: Partial<RetryDeps> = {},
): Promise<Response> {
  const deps: RetryDeps = { ...defaultDeps, ...overrides };
  let lastError: unknown = null;
  for (let attempt = 0; attempt <= maxRetries; attempt++) {
    let response: Response;
    try {
      response = await request();
    } catch (error) {
      lastError = error;
      if (attempt === maxRetries) throw error;
      await deps.wait(baseDelay * 2 ** attempt);
      continue;
    }
    if (isRateLimited(response)) {
      deps.toastRateLimit(await rateLimitDescription(response));
      throw new RateLimitError();
    }
    if (isUnauthorized(response)) {
      try {
        await deps.refreshToken();
      } catch (error) {
        console.error("Token refresh failed:", error);
        deps.goToSignIn();
        throw new AuthenticationError();
      }
      continue;
    }
    return response;
  }
  throw lastError ?? new RetriesExhaustedError();
}

function postJson(url: string, body: unknown): () => Promise<Response> {
  return () =>
    fetch(url, {
      method: "POST",
      credentials: "include",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify(body),
    });
}

/** POST to "api/ai-request"; resolves to the raw response. */
export function fetchAI(body: unknown): Promise<Response> {
  return handleRateLimitRetry(postJson(AI_REQUEST_URL, body));
}

/** POST to "api/brain"; resolves to the raw response. */
export function fetchBrain(body: unknown): Promise<Response> {
  return handleRateLimitRetry(postJson(BRAIN_URL, body));
}
