import { APP_VERSION, IS_DEVELOPMENT, MODE, SENTRY_DSN } from "@/utils/constants/settings";
import { ERROR_REPLAY_OPTIONS } from "./privacy";
import { loadScript } from "./scripts";

// Error reporting. With a project key outside development the reporter's
// browser bundle is loaded from its CDN; otherwise caught errors only go to
// the console. Reporting never throws and never blocks the app.

export const SENTRY_BUNDLE_VERSION = "8.55.0";
export const SENTRY_SCRIPT_URL = `https://browser.sentry-cdn.com/${SENTRY_BUNDLE_VERSION}/bundle.tracing.replay.min.js`;

const MAX_PENDING_ERRORS = 20;

export interface SentryLike {
  init(options: object): void;
  captureException(error: unknown, hint?: { extra?: Record<string, unknown> }): unknown;
  browserTracingIntegration?: () => unknown;
  replayIntegration?: (options: object) => unknown;
}

export interface ErrorReporterConfig {
  dsn: string;
  development: boolean;
  release: string;
  environment: string;
  load: () => Promise<SentryLike | undefined>;
  log?: (message: string, error: unknown, context?: Record<string, unknown>) => void;
}

/** The reporter's options: 10 % of page loads traced, replays for 10 % of sessions and every failing one. */
export function sentryOptions(sentry: SentryLike, config: ErrorReporterConfig): object {
  const integrations = [
    sentry.browserTracingIntegration?.(),
    sentry.replayIntegration?.(ERROR_REPLAY_OPTIONS),
  ].filter(Boolean);
  return {
    dsn: config.dsn,
    release: config.release,
    environment: config.environment,
    enabled: true,
    integrations,
    tracesSampleRate: 0.1,
    replaysSessionSampleRate: 0.1,
    replaysOnErrorSampleRate: 1.0,
  };
}

type Pending = { error: unknown; context?: Record<string, unknown> };

const consoleLog = (message: string, error: unknown, context?: Record<string, unknown>) =>
  context ? console.error(message, error, context) : console.error(message, error);

export class ErrorReporter {
  private sentry: SentryLike | null = null;
  private pending: Pending[] | null = null;

  constructor(private readonly config: ErrorReporterConfig) {}

  get configured(): boolean {
    return this.config.dsn !== "" && !this.config.development;
  }

  /** Loads and starts the reporter once, when configured. */
  start(): Promise<boolean> {
    if (!this.configured || this.pending !== null || this.sentry) return Promise.resolve(false);
    this.pending = [];
    return this.config
      .load()
      .then((sentry) => {
        if (!sentry) throw new Error("The error-reporting script defined no reporter");
        sentry.init(sentryOptions(sentry, this.config));
        this.sentry = sentry;
        for (const { error, context } of this.pending ?? []) this.capture(error, context);
        return true;
      })
      .catch((error: unknown) => {
        console.warn("Error reporting is unavailable:", error);
        return false;
      })
      .finally(() => {
        this.pending = null;
      });
  }

  private capture(error: unknown, context?: Record<string, unknown>): void {
    try {
      this.sentry?.captureException(error, context ? { extra: context } : undefined);
    } catch {
      // A reporter that fails must not turn a handled error into an unhandled one.
    }
  }

  /** Reports an error the app has caught: to the console, and to the reporter when configured. */
  report(error: unknown, message = "Error:", context?: Record<string, unknown>): void {
    try {
      (this.config.log ?? consoleLog)(message, error, context);
    } catch {
      // Nothing left to tell.
    }
    if (this.sentry) return this.capture(error, context);
    if (this.pending && this.pending.length < MAX_PENDING_ERRORS)
      this.pending.push({ error, context });
  }
}

type SentryWindow = { Sentry?: SentryLike };

export const errorReporter = new ErrorReporter({
  dsn: SENTRY_DSN,
  development: IS_DEVELOPMENT,
  release: APP_VERSION,
  environment: MODE,
  load: async () => {
    await loadScript(SENTRY_SCRIPT_URL, { id: "sentry-script" });
    return (globalThis as SentryWindow).Sentry;
  },
});

/** Starts error reporting; a no-op in development and without a project key. */
export function startErrorReporting(): void {
  void errorReporter.start();
}

/** Reports an error the app has caught. Never throws. */
export function reportError(
  error: unknown,
  message?: string,
  context?: Record<string, unknown>,
): void {
  errorReporter.report(error, message, context);
}
