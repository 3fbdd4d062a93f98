import { ApolloLink, Observable, type FetchResult, type Operation } from "@apollo/client";
import type { NextLink } from "@apollo/client/link/core";
import { errorMessage, isInvalidRefreshToken } from "@/utils/service/errors";
import {
  decideGraphQLErrors,
  decideNetworkError,
  type ErrorOutcome,
  type RetryFlags,
  type ServiceError,
} from "./errorPolicy";
import { currentPathname, goToSignIn } from "./navigation";
import { refreshToken } from "./refreshToken";
import { toastServiceError } from "./toast";

export const TRANSIENT_RETRY_MS = 500;

export interface ErrorLinkDeps {
  refreshToken: () => Promise<void>;
  goToSignIn: () => void;
  toast: (message: string) => void;
  pathname: () => string;
  retryDelayMs: number;
}

const defaultDeps: ErrorLinkDeps = {
  refreshToken: () => refreshToken(),
  goToSignIn,
  toast: toastServiceError,
  pathname: currentPathname,
  retryDelayMs: TRANSIENT_RETRY_MS,
};

function flagsOf(operation: Operation): RetryFlags {
  const { didRefresh, didRetryOnce } = operation.getContext() as RetryFlags;
  return { didRefresh, didRetryOnce };
}

function asServiceErrors(errors: ReadonlyArray<unknown>): ServiceError[] {
  return errors.map((error) => {
    const path = (error as { path?: unknown }).path;
    return {
      message: errorMessage(error),
      path: Array.isArray(path) ? (path as Array<string | number>) : undefined,
    };
  });
}

/** The message of a failed request and of any GraphQL errors in the body it carried. */
function networkMessages(error: unknown): string[] {
  const result = (error as { result?: { errors?: unknown } } | null)?.result;
  const bodyErrors = Array.isArray(result?.errors) ? result.errors : [];
  return [errorMessage(error), ...bodyErrors.map(errorMessage)];
}

/** Renews the session, then relays the operation sent once more. */
function refreshAndRepeat(
  operation: Operation,
  forward: NextLink,
  deps: ErrorLinkDeps,
): Observable<FetchResult> {
  operation.setContext({ didRefresh: true });
  return new Observable((observer) => {
    let inner: { unsubscribe(): void } | null = null;
    let closed = false;
    deps.refreshToken().then(
      () => {
        if (!closed) inner = forward(operation).subscribe(observer);
      },
      (error: unknown) => {
        if (isInvalidRefreshToken(errorMessage(error))) deps.goToSignIn();
        if (!closed) observer.error(error);
      },
    );
    return () => {
      closed = true;
      inner?.unsubscribe();
    };
  });
}

/** Relays the operation sent once more after a short wait. */
function repeatLater(
  operation: Operation,
  forward: NextLink,
  deps: ErrorLinkDeps,
): Observable<FetchResult> {
  operation.setContext({ didRetryOnce: true });
  return new Observable((observer) => {
    let inner: { unsubscribe(): void } | null = null;
    const timer = setTimeout(() => {
      inner = forward(operation).subscribe(observer);
    }, deps.retryDelayMs);
    return () => {
      clearTimeout(timer);
      inner?.unsubscribe();
    };
  });
}

/**
 * Recovers from an expired session (one refresh, one repeat), repeats a few
 * known transient failures once, sends a signed-out user to the sign-in page
 * and shows every other service error as a toast. Unless it repeats the
 * operation, the errors still reach the caller.
 */
export function createErrorLink(overrides: Partial<ErrorLinkDeps> = {}): ApolloLink {
  const deps: ErrorLinkDeps = { ...defaultDeps, ...overrides };

  const takeOver = (
    outcome: ErrorOutcome,
    operation: Operation,
    forward: NextLink,
  ): Observable<FetchResult> | null => {
    switch (outcome) {
      case "signIn":
        deps.goToSignIn();
        return null;
      case "refresh":
        return refreshAndRepeat(operation, forward, deps);
      case "retryLater":
        return repeatLater(operation, forward, deps);
      case "deliver":
        return null;
    }
  };

  return new ApolloLink((operation, forward) => {
    return new Observable<FetchResult>((observer) => {
      let replacement: { unsubscribe(): void } | null = null;
      const relay = (stream: Observable<FetchResult>) => {
        replacement = stream.subscribe({
          next: (value) => observer.next(value),
          error: (error: unknown) => observer.error(error),
          complete: () => observer.complete(),
        });
      };
      const source = forward(operation).subscribe({
        next: (result) => {
          if (replacement) return;
          if (result.errors && result.errors.length > 0) {
            const decision = decideGraphQLErrors(
              asServiceErrors(result.errors),
              flagsOf(operation),
              deps.pathname(),
            );
            decision.toasts.forEach(deps.toast);
            const stream = takeOver(decision.outcome, operation, forward);
            if (stream) return relay(stream);
          }
          observer.next(result);
        },
        error: (error: unknown) => {
          const outcome = decideNetworkError(
            networkMessages(error),
            flagsOf(operation),
            deps.pathname(),
          );
          const stream = takeOver(outcome, operation, forward);
          if (stream) return relay(stream);
          observer.error(error);
        },
        complete: () => {
          if (!replacement) observer.complete();
        },
      });
      return () => {
        source.unsubscribe();
        replacement?.unsubscribe();
      };
    });
  });
}
