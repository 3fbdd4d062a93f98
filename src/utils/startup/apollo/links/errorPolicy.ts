import { isNoAccessToken, isSessionExpired } from "@/utils/service/errors";

// What the transport does about the errors of one response, decided apart from
// the link so every rule reads (and is tested) as plain data.

export interface ServiceError {
  message: string;
  path?: ReadonlyArray<string | number>;
}

export interface RetryFlags {
  didRefresh?: boolean;
  didRetryOnce?: boolean;
}

/** How handling of a response ends. */
export type ErrorOutcome =
  /** Go to the sign-in page. */
  | "signIn"
  /** Renew the session, then send the operation once more. */
  | "refresh"
  /** Send the operation once more after a short wait. */
  | "retryLater"
  /** Hand the errors to the caller. */
  | "deliver";

export interface ErrorDecision {
  /** Messages to show as toasts, in order, before the outcome. */
  toasts: string[];
  outcome: ErrorOutcome;
}

/** Guests use meeting rooms without an account, so session errors there mean nothing. */
export function isMeetingRoomPath(path: string): boolean {
  return path.includes("meetingroom");
}

const RETRIED_FIELDS = new Set(["lastViewed", "getMessages", "getFolder"]);

/** Failures the service is known to clear up on its own within moments. */
export function isTransientError(error: ServiceError): boolean {
  const field = error.path?.[0];
  if (typeof field === "string" && RETRIED_FIELDS.has(field)) return true;
  return (
    field === "getTask" &&
    (error.message.includes("Wrong Task") || error.message.includes("non-nullable"))
  );
}

export function decideGraphQLErrors(
  errors: ReadonlyArray<ServiceError>,
  flags: RetryFlags,
  pathname: string,
): ErrorDecision {
  const toasts: string[] = [];
  const inMeetingRoom = isMeetingRoomPath(pathname);
  for (const error of errors) {
    const { message } = error;
    if (inMeetingRoom && isSessionExpired(message)) continue;
    if (isNoAccessToken(message)) return { toasts, outcome: "signIn" };
    if (isSessionExpired(message)) {
      return { toasts, outcome: flags.didRefresh ? "deliver" : "refresh" };
    }
    if (isTransientError(error)) {
      return { toasts, outcome: flags.didRetryOnce ? "deliver" : "retryLater" };
    }
    toasts.push(message);
  }
  return { toasts, outcome: "deliver" };
}

/**
 * A failed request. Its messages are the error's own and those of any GraphQL
 * errors in the body the service answered with.
 */
export function decideNetworkError(
  messages: ReadonlyArray<string>,
  flags: RetryFlags,
  pathname: string,
): ErrorOutcome {
  if (isMeetingRoomPath(pathname)) return "deliver";
  if (messages.some(isNoAccessToken)) return "signIn";
  if (messages.some(isSessionExpired)) return flags.didRefresh ? "deliver" : "refresh";
  return "deliver";
}
