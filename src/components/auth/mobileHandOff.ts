import type { Platform } from "@/utils/helpers/environment";
import { ANDROID_PACKAGE_ID, APP_STORE_URL } from "./externalLinks";

export const APP_SCHEME = "tessaloom://";
/** How long the page waits for the app to take over before offering the store. */
export const STORE_FALLBACK_MS = 2500;
/** How long the hidden frame that opens the app on iOS stays in the page. */
export const IOS_FRAME_MS = 1000;

/** The app's sign-in deep link when the query carries both keys, else the app itself. */
export function appLink(search: string): string {
  const params = new URLSearchParams(search);
  const token = params.get("token");
  const email = params.get("email");
  if (!token || !email) return APP_SCHEME;
  return `${APP_SCHEME}login?token=${encodeURIComponent(token)}&email=${encodeURIComponent(email)}`;
}

export function storeLink(platform: Platform): string {
  return platform === "ios" ? APP_STORE_URL : `market://details?id=${ANDROID_PACKAGE_ID}`;
}
