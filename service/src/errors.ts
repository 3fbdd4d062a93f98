/**
 * An error whose message is meant for the user: GraphQL answers carry it
 * verbatim. Anything else that escapes a resolver is reported as an internal
 * error and logged, so no SQL text or stack reaches a client.
 */
export class ServiceError extends Error {
  override name = "ServiceError";
  readonly code: string;

  constructor(message: string, code = "BAD_REQUEST") {
    super(message);
    this.code = code;
  }
}

/** The texts the web client matches; keep them exact. */
export const Messages = {
  noAccessToken: "No access token",
  tokenExpired: "Token expired or invalid",
  invalidRefreshToken: "Invalid refresh token",
  noSuchUser: "No such user found",
  wrongPassword: "Wrong password",
  idTaken: "A record with this id already exists",
  invalidId: "Invalid id",
  internal: "Internal server error",
} as const;

export function notFound(kind: string): ServiceError {
  return new ServiceError(`${kind} not found`, "NOT_FOUND");
}
