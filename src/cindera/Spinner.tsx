import { useTranslation } from "react-i18next";
import { cn } from "./cn";

export interface SpinnerProps {
  size?: number;
  className?: string;
  /** Announce "Loading" to assistive technology; off when the parent already says it is busy. */
  announce?: boolean;
}

export function Spinner({ size = 16, className, announce = true }: SpinnerProps) {
  const { t } = useTranslation();
  return (
    <svg
      viewBox="0 0 24 24"
      width={size}
      height={size}
      fill="none"
      role={announce ? "status" : undefined}
      aria-label={announce ? t("cindera.spinner.loading") : undefined}
      aria-hidden={announce ? undefined : true}
      className={cn("shrink-0 animate-spin", className)}
    >
      <circle cx="12" cy="12" r="9" stroke="currentColor" strokeOpacity="0.25" strokeWidth="3" />
      <path d="M21 12a9 9 0 0 0-9-9" stroke="currentColor" strokeWidth="3" strokeLinecap="round" />
    </svg>
  );
}
