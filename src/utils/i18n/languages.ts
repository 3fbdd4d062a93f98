export const LANGUAGES = ["en", "es", "fr", "it", "pt", "de", "vi", "ja", "ko", "cs"] as const;
export type Language = (typeof LANGUAGES)[number];

export const FALLBACK_LANGUAGE: Language = "en";
export const NAMESPACE = "global";

export function isLanguage(value: unknown): value is Language {
  return typeof value === "string" && (LANGUAGES as readonly string[]).includes(value);
}

/** The first supported language among the browser's preferences, else English. */
export function browserLanguage(preferences: readonly string[]): Language {
  for (const preference of preferences) {
    const code = preference.toLowerCase().split("-")[0];
    if (isLanguage(code)) return code;
  }
  return FALLBACK_LANGUAGE;
}
