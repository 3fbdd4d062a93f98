import { FIREBASE_CONFIG, FIREBASE_VAPID_KEY } from "@/utils/constants/settings";

// The browser's push token. Firebase Cloud Messaging hands it out; its client
// plugs in through `setMessagingClient` once the page has a Firebase
// configuration. Without one there is no token and nothing is registered.

export const MESSAGING_WORKER = "/firebase-messaging-sw.js";

/** What the session start needs of Firebase Cloud Messaging. */
export interface MessagingClient {
  isSupported(): Promise<boolean>;
  getToken(options: {
    vapidKey: string;
    serviceWorkerRegistration: ServiceWorkerRegistration;
  }): Promise<string>;
  deleteToken(): Promise<boolean>;
}

type PermissionSource = Pick<typeof Notification, "permission" | "requestPermission">;
type WorkerSource = Pick<ServiceWorkerContainer, "register" | "getRegistration">;

export interface PushEnvironment {
  /** The Firebase web configuration (JSON text). */
  config: string;
  vapidKey: string;
  messaging: MessagingClient | null;
  notifications: PermissionSource | null;
  workers: WorkerSource | null;
}

let messagingClient: MessagingClient | null = null;

/** Installs the Firebase messaging client; null removes it. */
export function setMessagingClient(client: MessagingClient | null): void {
  messagingClient = client;
}

function pageEnvironment(): PushEnvironment {
  const hasWindow = typeof window !== "undefined";
  return {
    config: FIREBASE_CONFIG,
    vapidKey: FIREBASE_VAPID_KEY,
    messaging: messagingClient,
    notifications: hasWindow && "Notification" in window ? window.Notification : null,
    workers: hasWindow && "serviceWorker" in navigator ? navigator.serviceWorker : null,
  };
}

/** A configuration Firebase can start from: a JSON object naming at least the project. */
export function hasFirebaseConfig(text: string): boolean {
  try {
    const value: unknown = JSON.parse(text);
    return (
      typeof value === "object" &&
      value !== null &&
      typeof (value as { projectId?: unknown }).projectId === "string"
    );
  } catch {
    return false;
  }
}

function usable(env: PushEnvironment): MessagingClient | null {
  return hasFirebaseConfig(env.config) ? env.messaging : null;
}

async function notificationsGranted(notifications: PermissionSource | null): Promise<boolean> {
  if (!notifications) return false;
  if (notifications.permission !== "default") return notifications.permission === "granted";
  try {
    return (await notifications.requestPermission()) === "granted";
  } catch {
    return false;
  }
}

async function messagingWorker(workers: WorkerSource): Promise<ServiceWorkerRegistration | null> {
  try {
    return await workers.register(MESSAGING_WORKER, { scope: MESSAGING_WORKER });
  } catch {
    try {
      return (await workers.getRegistration("/")) ?? null;
    } catch {
      return null;
    }
  }
}

/** This browser's push token, or null: no configuration, no support, no permission, no worker. */
export async function fetchToken(env: PushEnvironment = pageEnvironment()): Promise<string | null> {
  const messaging = usable(env);
  if (!messaging || !env.workers) return null;
  try {
    if (!(await messaging.isSupported())) return null;
    if (!(await notificationsGranted(env.notifications))) return null;
    const registration = await messagingWorker(env.workers);
    if (!registration) return null;
    const token = await messaging.getToken({
      vapidKey: env.vapidKey,
      serviceWorkerRegistration: registration,
    });
    return token || null;
  } catch (error) {
    console.warn("No push token for this browser:", error);
    return null;
  }
}

/** Stops this browser's push token, so a signed-out browser receives nothing. */
export async function forgetToken(env: PushEnvironment = pageEnvironment()): Promise<void> {
  const messaging = usable(env);
  if (!messaging) return;
  try {
    await messaging.deleteToken();
  } catch (error) {
    console.warn("Could not stop this browser's push token:", error);
  }
}
