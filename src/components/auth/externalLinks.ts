// Public pages and store listings the account pages link to. Build settings
// of the same names override them.

const env = import.meta.env as unknown as Record<string, string | undefined>;

function setting(name: string, fallback: string): string {
  const value = env[name];
  return value !== undefined && value.trim() !== "" ? value.trim() : fallback;
}

export const PUBLIC_WEBSITE = setting("PUBLIC_WEBSITE", "https://tessaloom.com");
export const TERMS_URL = setting("TERMS_URL", `${PUBLIC_WEBSITE}/terms`);
export const PRIVACY_URL = setting("PRIVACY_URL", "/privacy/");
export const APP_STORE_URL = setting("APP_STORE_URL", "https://apps.apple.com/app/tessaloom");
export const ANDROID_PACKAGE_ID = setting("ANDROID_PACKAGE_ID", "com.tessaloom.org");
