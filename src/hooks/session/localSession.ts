import { ACCESS_TOKEN_COOKIE, USER_COOKIE } from "@/utils/service/cookies";
import { markSessionRejected } from "@/utils/startup/sessionRejection";

/**
 * Ends the session on this page when the service could not: the readable
 * session cookies expire and the route guards treat the browser as signed
 * out, so nothing of the user shows after a sign-out that failed.
 */
export function forgetLocalSession(): void {
  markSessionRejected();
  if (typeof document === "undefined") return;
  const secure = window.location.protocol === "https:" ? "; Secure" : "";
  for (const name of [USER_COOKIE, ACCESS_TOKEN_COOKIE]) {
    document.cookie = `${name}=; Max-Age=0; Path=/; SameSite=Lax${secure}`;
  }
}
