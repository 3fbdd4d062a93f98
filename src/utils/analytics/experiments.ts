import { APP_VERSION, IS_DEVELOPMENT, STATSIG_CLIENT_KEY } from "@/utils/constants/settings";
import { readUserCookie } from "@/utils/service/cookies";
import { EXPERIMENTS_REPLAY_OPTIONS } from "./privacy";
import { loadScript } from "./scripts";
import type { StatsigUser } from "./identity";

// The experiments client (product events, user identity, experiment
// assignment). It is loaded from the vendor's CDN only when a client key is
// configured outside development; local and test builds have none, so there
// nothing is loaded and every call here is a no-op.

export const STATSIG_SCRIPT_URL =
  "https://cdn.jsdelivr.net/npm/@statsig/js-client@3/build/statsig-js-client+session-replay+web-analytics.min.js";

/** How long the app waits for the client before rendering without it. */
export const EXPERIMENTS_START_TIMEOUT_MS = 3000;

const MAX_PENDING_EVENTS = 100;

export interface StatsigEvent {
  eventName: string;
  metadata: Record<string, string>;
}

export interface StatsigClientLike {
  initializeAsync(): Promise<unknown>;
  updateUserAsync(user: StatsigUser): Promise<unknown>;
  logEvent(event: StatsigEvent): void;
  checkGate(name: string): boolean;
  getExperiment(name: string): { get<T>(key: string, fallback: T): T };
}

export interface StatsigGlobal {
  StatsigClient: new (key: string, user: StatsigUser, options?: object) => StatsigClientLike;
  StatsigSessionReplayPlugin?: new (options?: object) => unknown;
  StatsigAutoCapturePlugin?: new (options?: object) => unknown;
}

export interface ExperimentsConfig {
  clientKey: string;
  development: boolean;
  initialUser: () => StatsigUser;
  load: () => Promise<StatsigGlobal | undefined>;
  timeoutMs: number;
}

export type ExperimentsState = "off" | "starting" | "ready" | "failed";

/** The user the client starts with, from the sign-in cookie. */
export function userFromCookie(cookies?: string): StatsigUser {
  const user = readUserCookie(cookies);
  return user ? { userID: user.id, email: user.email } : { userID: "anonymous" };
}

export class Experiments {
  private client: StatsigClientLike | null = null;
  private state: ExperimentsState;
  private starting: Promise<ExperimentsState> | null = null;
  private pendingEvents: StatsigEvent[] = [];
  private pendingUser: StatsigUser | null = null;

  constructor(private readonly config: ExperimentsConfig) {
    this.state = config.clientKey === "" || config.development ? "off" : "starting";
  }

  get status(): ExperimentsState {
    return this.state;
  }

  /**
   * Starts the client once. Resolves when it is ready, has failed, or the
   * time-out has passed, whichever is first: the app never waits longer.
   */
  start(): Promise<ExperimentsState> {
    if (this.state === "off") return Promise.resolve("off");
    this.starting ??= this.initialise();
    let timer: ReturnType<typeof setTimeout> | undefined;
    const timeout = new Promise<ExperimentsState>((resolve) => {
      timer = setTimeout(() => resolve(this.state), this.config.timeoutMs);
    });
    return Promise.race([this.starting, timeout]).finally(() => clearTimeout(timer));
  }

  private async initialise(): Promise<ExperimentsState> {
    try {
      const vendor = await this.config.load();
      if (!vendor) throw new Error("The experiments script defined no client");
      const plugins = [
        vendor.StatsigSessionReplayPlugin &&
          new vendor.StatsigSessionReplayPlugin(EXPERIMENTS_REPLAY_OPTIONS),
        vendor.StatsigAutoCapturePlugin && new vendor.StatsigAutoCapturePlugin(),
      ].filter(Boolean);
      const client = new vendor.StatsigClient(
        this.config.clientKey,
        this.pendingUser ?? this.config.initialUser(),
        { plugins },
      );
      await client.initializeAsync();
      this.client = client;
      this.state = "ready";
      const user = this.pendingUser;
      if (user) this.send(() => client.updateUserAsync(user));
      for (const event of this.pendingEvents) this.send(() => client.logEvent(event));
    } catch (error) {
      console.warn("Experiments are unavailable:", error);
      this.state = "failed";
    }
    this.pendingEvents = [];
    this.pendingUser = null;
    return this.state;
  }

  private send(call: () => unknown): void {
    try {
      const result = call();
      if (result instanceof Promise) result.catch(() => {});
    } catch (error) {
      console.warn("Could not report to the experiments client:", error);
    }
  }

  logEvent(event: StatsigEvent): void {
    const client = this.client;
    if (client) return this.send(() => client.logEvent(event));
    if (this.state === "starting" && this.pendingEvents.length < MAX_PENDING_EVENTS)
      this.pendingEvents.push(event);
  }

  setUser(user: StatsigUser): void {
    const client = this.client;
    if (client) return this.send(() => client.updateUserAsync(user));
    if (this.state === "starting") this.pendingUser = user;
  }

  /** A feature gate; closed while the client is off or not ready. */
  checkGate(name: string): boolean {
    try {
      return this.client?.checkGate(name) ?? false;
    } catch {
      return false;
    }
  }

  /** One parameter of an experiment, or the fallback. */
  experimentParam<T>(experiment: string, key: string, fallback: T): T {
    try {
      return this.client?.getExperiment(experiment).get(key, fallback) ?? fallback;
    } catch {
      return fallback;
    }
  }
}

type StatsigWindow = { Statsig?: StatsigGlobal };

export const experiments = new Experiments({
  clientKey: STATSIG_CLIENT_KEY,
  development: IS_DEVELOPMENT,
  initialUser: () => ({ ...userFromCookie(), appVersion: APP_VERSION }),
  load: async () => {
    await loadScript(STATSIG_SCRIPT_URL, { id: "statsig-script" });
    return (globalThis as StatsigWindow).Statsig;
  },
  timeoutMs: EXPERIMENTS_START_TIMEOUT_MS,
});
