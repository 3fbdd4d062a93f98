import { useTranslation } from "react-i18next";
import { Icon, type IconName } from "@/cindera";

export interface PlaceholderCardProps {
  icon: IconName;
  title: string;
  text: string;
}

/** Marks a screen whose real content is not part of the client yet. */
export function PlaceholderCard({ icon, title, text }: PlaceholderCardProps) {
  const { t } = useTranslation();
  return (
    <section
      aria-labelledby="placeholder-title"
      className="bg-surface border-line flex w-full max-w-lg flex-col items-center gap-4 rounded-2xl border px-5 py-8 text-center sm:px-8 sm:py-10 shadow-sm"
    >
      <span className="bg-primary-soft text-primary flex size-14 items-center justify-center rounded-2xl">
        <Icon name={icon} size={28} />
      </span>
      <span className="bg-warning-soft text-warning rounded-full px-3 py-1 text-xs font-semibold tracking-wide uppercase">
        {t("placeholder.badge")}
      </span>
      <h2 id="placeholder-title" className="text-fg text-xl font-semibold">
        {title}
      </h2>
      <p className="text-fg-muted max-w-sm text-sm leading-relaxed">{text}</p>
      <p className="text-fg-subtle max-w-sm text-xs">{t("placeholder.note")}</p>
    </section>
  );
}
