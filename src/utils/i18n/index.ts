import i18n, { type Resource } from "i18next";
import { initReactI18next } from "react-i18next";
import {
  FALLBACK_LANGUAGE,
  LANGUAGES,
  NAMESPACE,
  browserLanguage,
  type Language,
} from "./languages";
import en from "@/locales/en/global.json";
import es from "@/locales/es/global.json";
import fr from "@/locales/fr/global.json";
import it from "@/locales/it/global.json";
import pt from "@/locales/pt/global.json";
import de from "@/locales/de/global.json";
import vi from "@/locales/vi/global.json";
import ja from "@/locales/ja/global.json";
import ko from "@/locales/ko/global.json";
import cs from "@/locales/cs/global.json";

// Typed loosely: languages differ in their plural forms, so their key sets differ too.
const resources: Resource & Record<Language, unknown> = {
  en: { global: en },
  es: { global: es },
  fr: { global: fr },
  it: { global: it },
  pt: { global: pt },
  de: { global: de },
  vi: { global: vi },
  ja: { global: ja },
  ko: { global: ko },
  cs: { global: cs },
};

export function initI18n(language?: Language): typeof i18n {
  if (i18n.isInitialized) return i18n;
  const initial =
    language ?? browserLanguage(typeof navigator === "undefined" ? [] : navigator.languages);
  void i18n.use(initReactI18next).init({
    resources,
    lng: initial,
    fallbackLng: FALLBACK_LANGUAGE,
    supportedLngs: [...LANGUAGES],
    ns: [NAMESPACE],
    defaultNS: NAMESPACE,
    interpolation: { escapeValue: false },
    initAsync: false,
    showSupportNotice: false,
  });
  return i18n;
}

export { i18n };
export * from "./languages";
