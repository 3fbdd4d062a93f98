import { useTranslation } from "react-i18next";
import { Link } from "react-router-dom";
import type { IconName } from "@/cindera";
import { PlaceholderCard } from "./PlaceholderCard";

export interface StandalonePlaceholderProps {
  icon: IconName;
  title: string;
  text: string;
}

/** The frame of pages that open outside the dashboard: meeting rooms, shared items, the editor. */
export function StandalonePlaceholder({ icon, title, text }: StandalonePlaceholderProps) {
  const { t } = useTranslation();
  return (
    <div className="bg-canvas text-fg flex h-full min-h-screen flex-col">
      <header className="border-line bg-surface flex h-14 items-center gap-3 border-b px-5">
        <img src="/images/logos/Logo.svg" alt="" width={28} height={28} />
        <span className="font-semibold">{t("app.name")}</span>
      </header>
      <main className="flex flex-1 flex-col items-center justify-center gap-6 p-6">
        <PlaceholderCard icon={icon} title={title} text={text} />
        <Link
          to="/"
          className="text-primary hover:text-primary-hover text-sm font-medium underline-offset-4 hover:underline"
        >
          {t("placeholder.home")}
        </Link>
      </main>
    </div>
  );
}
