// Where the transport sends the browser when the session is gone.

export const SIGN_IN_PATH = "/signin";

export function goToSignIn(): void {
  window.location.assign(`${window.location.origin}${SIGN_IN_PATH}`);
}

export function currentPathname(): string {
  return typeof window === "undefined" ? "" : window.location.pathname;
}
