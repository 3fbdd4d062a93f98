import { useTranslation } from "react-i18next";
import { useWorkspaceSetup } from "./useWorkspaceSetup";

/** The waiting page: saves the answers on entry and closes the dialog when done. */
export function SettingUpBody({ minimumMs }: { minimumMs?: number }) {
  const { t } = useTranslation();
  useWorkspaceSetup(minimumMs);
  return (
    <div className="flex h-full flex-col items-center justify-center gap-6 py-8">
      <div className="relative flex size-28 items-center justify-center" aria-hidden>
        <span className="bg-primary/15 absolute inset-0 animate-ping rounded-full motion-reduce:animate-none" />
        <span className="border-primary/20 border-t-primary absolute inset-2 animate-spin rounded-full border-4 motion-reduce:animate-none" />
        <img src="/images/logos/Logo.svg" alt="" width={44} height={44} />
      </div>
      <p role="status" className="sr-only">
        {t("onboarding.welcome.setting_up.title")}
      </p>
    </div>
  );
}
