import { ApolloError } from "@apollo/client";
import { isNoSuchUserFound } from "@/utils/service/errors";

export const MESSAGES = {
  emailEmpty: "Email cannot be empty",
  emailInvalid: "Email invalid",
  emailTaken: "Email already in use",
  emailCheckFailed: "Error checking email",
  passwordEmpty: "Password cannot be empty",
  fullnameEmpty: "Full name cannot be empty",
  confirmationEmpty: "Confirmation cannot be empty",
  passwordsDiffer: "Passwords do not match",
  invalidEmail: "Invalid email",
  invalidPassword: "Invalid password",
  unexpected: "An unexpected error occurred",
  creatingAccount: "Error creating account",
  recoveryEmail: "Error sending recovery email",
  updatePassword: "Failed to update password. Please check your details or try again later.",
  updatePasswordNoData: "Failed to update password",
  verificationFailed: "Verification failed",
  unreachable: "Can't reach Tessaloom right now. Check your connection and try again.",
  serviceTrouble: "Tessaloom is having trouble right now. Please try again in a moment.",
} as const;

const INTERNAL_ERROR = "Internal server error";

/** The request never got an answer from the service (offline, outage, proxy error). */
export function isConnectionFailure(error: unknown): boolean {
  if (error instanceof ApolloError) return error.networkError !== null;
  return error instanceof TypeError;
}

/** A failure of the service itself rather than an answer about the request. */
export function isServiceFailure(message: string): boolean {
  return message.includes(INTERNAL_ERROR);
}

export type SignInFailure =
  | { field: "email"; message: string }
  | { field: "password"; message: string }
  | { field: "confirm"; message: string };

/**
 * Where a refused sign-in shows: an unknown address under the e-mail, the
 * service failing as a form message (the password is not to blame), anything
 * else under the password.
 */
export function signInFailure(message: string): SignInFailure {
  if (isNoSuchUserFound(message)) return { field: "email", message: MESSAGES.invalidEmail };
  if (isServiceFailure(message)) return { field: "confirm", message: MESSAGES.serviceTrouble };
  return { field: "password", message: MESSAGES.invalidPassword };
}

/** A thrown failure as the form shows it. */
export function thrownMessage(error: unknown): string {
  return isConnectionFailure(error) ? MESSAGES.unreachable : MESSAGES.unexpected;
}
