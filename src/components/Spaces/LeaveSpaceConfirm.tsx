import { useTranslation } from "react-i18next";
import { Button, Dialog, DialogClose } from "@/cindera";
import { useLeaveConfirmation } from "@/hooks/spaces/leaveConfirmation";
import { useSpaceDelete } from "@/hooks/spaces/useSpaceDelete";
import { SpaceTile } from "./SpaceTile";

/** "Are you sure you want to leave this Space?", asked by `handleDelete`. */
export default function LeaveSpaceConfirm() {
  const { t } = useTranslation();
  const space = useLeaveConfirmation((state) => state.space);
  const dismiss = useLeaveConfirmation((state) => state.dismiss);
  const { leave } = useSpaceDelete();
  if (!space) return null;
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && dismiss()}
      title={
        <span className="flex min-w-0 items-center gap-3">
          <SpaceTile name={space.name} logo={space.logo} color={space.color} />
          <span className="truncate">{space.name}</span>
        </span>
      }
      size="sm"
      footer={
        <>
          <DialogClose asChild>
            <Button variant="secondary">{t("spaces.cancel")}</Button>
          </DialogClose>
          <Button
            variant="danger"
            onClick={() => {
              dismiss();
              void leave(space.id);
            }}
          >
            {t("spaces.leave")}
          </Button>
        </>
      }
    >
      <p className="text-fg-muted text-sm">
        {t("spaces.leave_question", { name: t("spaces.space") })}
      </p>
    </Dialog>
  );
}
