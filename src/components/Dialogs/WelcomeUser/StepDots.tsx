import { useTranslation } from "react-i18next";
import { cn } from "@/cindera";

const PAGES = ["welcome", "questions", "setup"] as const;

/** The row of dots under the dialog; the current page's dot is drawn long. */
export function StepDots({ page, className }: { page: number; className?: string }) {
  const { t } = useTranslation();
  return (
    <ol
      className={cn("flex items-center gap-1.5", className)}
      aria-label={t("onboarding.welcome.steps", { current: page + 1, total: PAGES.length })}
    >
      {PAGES.map((name, index) => (
        <li
          key={name}
          aria-current={index === page ? "step" : undefined}
          className={cn(
            "h-2 rounded-full transition-all duration-300",
            index === page ? "bg-primary w-6" : "w-2",
            index < page && "bg-primary/50",
            index > page && "bg-line-strong",
          )}
        >
          <span className="sr-only">{t(`onboarding.welcome.step_names.${name}`)}</span>
        </li>
      ))}
    </ol>
  );
}
