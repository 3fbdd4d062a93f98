import { useTranslation } from "react-i18next";
import { Button, Dialog, DialogClose } from "@/cindera";
import { useDashboardStore } from "@/components/stores";

export interface ComingSoonDialogProps {
  /** Translation key of the dialog's own title, e.g. "dashboard.create.task". */
  titleKey: string;
}

/**
 * Stands in for a dialog whose screen comes in a later version, so that every
 * entry of the dashboard's menus answers instead of doing nothing.
 */
export default function ComingSoonDialog({ titleKey }: ComingSoonDialogProps) {
  const { t } = useTranslation();
  const setModal = useDashboardStore((state) => state.setModal);
  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) setModal(null);
      }}
      title={t(titleKey)}
      description={t("placeholder.dialog_text")}
      size="sm"
      footer={
        <DialogClose asChild>
          <Button variant="secondary">{t("placeholder.close")}</Button>
        </DialogClose>
      }
    >
      <span className="bg-warning-soft text-warning inline-block rounded-full px-3 py-1 text-xs font-semibold tracking-wide uppercase">
        {t("placeholder.badge")}
      </span>
    </Dialog>
  );
}
