// Build settings, read in one place. Every address defaults to the origin the
// client is served from, which is the local Workspace service unless the build
// names another.

const env = import.meta.env;

const FALLBACK_ORIGIN = "https://localhost:3000";

function pageOrigin(): string {
  if (typeof window === "undefined") return FALLBACK_ORIGIN;
  const { origin, protocol } = window.location;
  // The packaged copy runs on the host's own scheme, which has no service behind it.
  if (protocol !== "http:" && protocol !== "https:") return FALLBACK_ORIGIN;
  return origin;
}

function setting(value: string | undefined, fallback: string): string {
  return value !== undefined && value.trim() !== "" ? value.trim() : fallback;
}

function withTrailingSlash(url: string): string {
  return url.endsWith("/") ? url : `${url}/`;
}

const origin = pageOrigin();
const wsOrigin = origin.replace(/^http/, "ws");

export const MODE: "development" | "production" = env.DEV ? "development" : "production";
export const IS_DEVELOPMENT = MODE === "development";

/** The API base: itself the GraphQL endpoint; JSON endpoints live under it. */
export const APP_HTTP_SERVER = withTrailingSlash(setting(env.APP_HTTP_SERVER, `${origin}/`));
export const APP_WS_SERVER = withTrailingSlash(setting(env.APP_WS_SERVER, `${wsOrigin}/`));
export const APP_WS_COLLABORATION_SERVER = withTrailingSlash(
  setting(env.APP_WS_COLLABORATION_SERVER, `${wsOrigin}/`),
);
/** Stored files are read at this base followed by their storage path. */
export const CDN = withTrailingSlash(setting(env.CDN, `${origin}/storage/`));
export const FIREBASE_CONFIG = setting(env.FIREBASE_CONFIG, "");
export const FIREBASE_VAPID_KEY = setting(env.FIREBASE_VAPID_KEY, "");
export const GTM_ID = setting(env.GTM_ID, "");
export const SENTRY_DSN = setting(env.SENTRY_DSN, "");
export const STATSIG_CLIENT_KEY = setting(env.STATSIG_CLIENT_KEY, "");
export const CRISP_WEBSITE_ID = setting(env.CRISP_WEBSITE_ID, "");
export const APP_VERSION = setting(env.APP_VERSION, "0.0.0-local");
/** The service's web domain; a team's origin is https://<slug>.<domain>. */
export const APP_WEB_DOMAIN = setting(env.APP_WEB_DOMAIN, "localhost");
/** Extra development and staging host names, comma separated. */
export const DEV_HOSTS: readonly string[] = setting(env.DEV_HOSTS, "")
  .split(",")
  .map((host) => host.trim().toLowerCase())
  .filter((host) => host !== "");

/** Public pages and store listings that the account pages link to. */
export const PUBLIC_WEBSITE = setting(env.PUBLIC_WEBSITE, "https://tessaloom.com");
export const TERMS_URL = setting(env.TERMS_URL, `${PUBLIC_WEBSITE}/terms`);
export const PRIVACY_URL = setting(env.PRIVACY_URL, "/privacy/");
export const APP_STORE_URL = setting(env.APP_STORE_URL, "https://apps.apple.com/app/tessaloom");
export const ANDROID_PACKAGE_ID = setting(env.ANDROID_PACKAGE_ID, "com.tessaloom.org");
