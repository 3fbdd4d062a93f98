import {
  APP_HTTP_SERVER,
  APP_WS_COLLABORATION_SERVER,
  APP_WS_SERVER,
  CDN,
} from "@/utils/constants/settings";

// Every address of the Workspace service, built from the build settings. The
// bases end in "/"; the builders take them as arguments so tests can pass others.

/** GraphQL over HTTP: the API base is itself the endpoint. */
export const GRAPHQL_URL = APP_HTTP_SERVER;
/** GraphQL subscriptions (graphql-ws). */
export const GRAPHQL_WS_URL = APP_WS_SERVER;

export type JsonEndpoint = "api/ai-request" | "api/brain";

export function jsonEndpointUrl(endpoint: JsonEndpoint, base: string = APP_HTTP_SERVER): string {
  return `${base}${endpoint}`;
}

export const AI_REQUEST_URL = jsonEndpointUrl("api/ai-request");
export const BRAIN_URL = jsonEndpointUrl("api/brain");

export type OAuthProvider = "google" | "apple";

/** Where the browser goes to sign in with a provider; `state` comes back on return. */
export function oauthStartUrl(
  provider: OAuthProvider,
  state: string,
  base: string = APP_HTTP_SERVER,
): string {
  return `${base}api/oauth/${provider}/start?state=${encodeURIComponent(state)}`;
}

/** The collaboration server's base, to which the provider adds "/" + room. */
export function collaborationBase(base: string = APP_WS_COLLABORATION_SERVER): string {
  return `${base}collaboration`;
}

/** The full address of a doc's collaboration room. */
export function collaborationUrl(
  room: string,
  token: string,
  base: string = APP_WS_COLLABORATION_SERVER,
): string {
  return `${collaborationBase(base)}/${encodeURIComponent(room)}?token=${encodeURIComponent(token)}`;
}

/** A stored file by its storage path. */
export function storageUrl(path: string, base: string = CDN): string {
  return `${base}${path.replace(/^\/+/, "")}`;
}
