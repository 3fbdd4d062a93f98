import { useId } from "react";
import { useTranslation } from "react-i18next";
import { Icon } from "@/cindera";
import { useUserLanguage } from "@/hooks/users/useUserLanguage";
import { isLanguage, type Language } from "@/utils/i18n";

// Each language by its own name, so a reader finds theirs whatever is shown now.
export const LANGUAGE_MENU: readonly { code: Language; name: string }[] = [
  { code: "en", name: "English" },
  { code: "es", name: "Español" },
  { code: "it", name: "Italiano" },
  { code: "fr", name: "Français" },
  { code: "de", name: "Deutsch" },
  { code: "pt", name: "Português" },
  { code: "vi", name: "Tiếng Việt" },
  { code: "ja", name: "日本語" },
  { code: "ko", name: "한국어" },
  { code: "cs", name: "Čeština" },
];

/** The interface language, switched at once and stored with the user. */
export function LanguageSelect() {
  const { t, i18n } = useTranslation();
  const { language, changeLanguage } = useUserLanguage();
  const id = useId();
  const shown = isLanguage(i18n.language) ? i18n.language : language;
  return (
    <div className="flex w-full max-w-xs flex-col gap-1.5">
      <label htmlFor={id} className="text-fg text-sm font-medium">
        {t("onboarding.welcome.language")}
      </label>
      <div className="relative">
        <select
          id={id}
          value={shown}
          onChange={(event) => {
            if (isLanguage(event.target.value)) void changeLanguage(event.target.value);
          }}
          className="border-line-strong bg-surface text-fg focus:border-primary focus-visible:ring-ring h-10 w-full cursor-pointer appearance-none rounded-lg border pr-9 pl-3 text-sm shadow-xs outline-none focus-visible:ring-[3px]"
        >
          {LANGUAGE_MENU.map(({ code, name }) => (
            <option key={code} value={code} lang={code}>
              {name}
            </option>
          ))}
        </select>
        <Icon
          name="chevron-down"
          size={16}
          className="text-fg-subtle pointer-events-none absolute top-1/2 right-3 -translate-y-1/2"
        />
      </div>
    </div>
  );
}
