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
  verifyFirst: "Please confirm your email address first: open the link we sent you",
  emailInUse: "Email already in use",
  emailInvalid: "Email invalid",
  emptyPassword: "Password cannot be empty",
  emptyName: "Full name cannot be empty",
  // verifyAccount: the client tells these two apart by substring.
  linkUsed: "Link used",
  noSuchAccount: "No such user",
  linkExpired: "This link has expired",
  invalidLink: "This link is not valid",
  invalidInvitation: "This invitation link is not valid or has expired",
  invitationUsed: "This invitation was already used: sign in instead",
  invitationEmail: "The email address does not match the invitation",
  idTaken: "A record with this id already exists",
  recordExists: "This record already exists",
  missingReference: "A record this refers to does not exist",
  spaceName: "A space name has 1 to 100 characters",
  spaceLogo: "A space logo must be a PNG or JPEG image of at most 256 KB",
  spaceColor: "A space colour is # and six hexadecimal digits",
  spaceMembers: "Only registered members of the team can be members of a space",
  spaceWithoutMembers: "A space needs at least one member",
  personalSpaceShared: "A personal space cannot be shared",
  personalSpaceLeft: "Your personal space cannot be left",
  taskName: "Task name cannot be empty",
  taskWithoutState: "A task needs a state",
  stateName: "State name cannot be empty",
  stateIcon: "A state icon is a number from 1 to 12",
  lastState: "A space needs at least one state",
  statesOfOneSpace: "Only states of one space can be ordered together",
  tasksOfOneSpace: "Only tasks of one space can be ordered together",
  positionField: "Unknown position field",
  unpairedPositions: "Every id needs one position",
  timeEntryDuration: "A time entry lasts a whole number of seconds above 0",
  invalidId: "Invalid id",
  internal: "Internal server error",
} as const;

export function notFound(kind: string): ServiceError {
  return new ServiceError(`${kind} not found`, "NOT_FOUND");
}
