import { useTranslation } from "react-i18next";
import { Button } from "@/cindera";
import { fallbackAction, thrownMessage } from "./errorText";

export interface ErrorFallbackProps {
  error: unknown;
  resetError: () => void;
}

/** What the page shows when a screen fails to render or its code fails to load. */
export function ErrorFallback({ error, resetError }: ErrorFallbackProps) {
  const { t } = useTranslation();
  const message = thrownMessage(error);
  const action = fallbackAction(message);
  return (
    <div
      role="alert"
      className="bg-canvas text-fg flex h-full min-h-screen w-full items-center justify-center p-6"
    >
      <div className="bg-surface border-line flex w-full max-w-md flex-col items-center gap-4 rounded-2xl border p-8 text-center shadow-sm">
        <img src="/images/logos/Logo.svg" alt="" width={48} height={48} />
        <h1 className="text-lg font-semibold">{t("app.error_title")}</h1>
        <p className="text-fg-muted text-sm break-words">
          {t("app.error_occurred", { message: message ?? t("app.unknown_error") })}
        </p>
        {action === "reload" ? (
          <Button onClick={() => window.location.reload()}>{t("app.reload")}</Button>
        ) : (
          <Button onClick={resetError}>{t("app.try_again")}</Button>
        )}
      </div>
    </div>
  );
}
