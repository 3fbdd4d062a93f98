import type { Platform } from "@/utils/helpers/environment";

/** What a provider sign-in carries through the service and back. */
export interface HandOffState {
  project?: string;
  invited?: string;
  updated?: string;
  authType: "signin";
  redirectUri: string;
  platform: Platform;
  queryParams: Record<string, string>;
}

export function handOffState(fields: {
  project?: string;
  invited?: string;
  user?: string;
  origin: string;
  platform: Platform;
  queryParams: Record<string, string>;
}): HandOffState {
  const state: HandOffState = {
    project: fields.project,
    updated: fields.user,
    authType: "signin",
    redirectUri: `${fields.origin}/redirect`,
    platform: fields.platform,
    queryParams: fields.queryParams,
  };
  if (fields.invited && fields.invited !== "undefined") state.invited = fields.invited;
  return state;
}

/** Base64 of the state's JSON text; UTF-8 first, so names in any script survive. */
export function encodeHandOff(state: HandOffState): string {
  const bytes = new TextEncoder().encode(JSON.stringify(state));
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary);
}
