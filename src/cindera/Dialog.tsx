import type { ReactNode } from "react";
import * as DialogPrimitive from "@radix-ui/react-dialog";
import { useTranslation } from "react-i18next";
import { cn } from "./cn";
import { Icon } from "./Icon";

export type DialogSize = "sm" | "md" | "lg" | "xl";

const WIDTHS: Record<DialogSize, string> = {
  sm: "max-w-sm",
  md: "max-w-lg",
  lg: "max-w-2xl",
  xl: "max-w-4xl",
};

export interface DialogProps {
  open?: boolean;
  defaultOpen?: boolean;
  onOpenChange?: (open: boolean) => void;
  /** An element that opens the dialog when pressed. */
  trigger?: ReactNode;
  /** Always given so assistive technology can name the dialog; `hideTitle` keeps it off screen. */
  title: ReactNode;
  hideTitle?: boolean;
  description?: ReactNode;
  children?: ReactNode;
  /** Buttons at the bottom, right-aligned. */
  footer?: ReactNode;
  size?: DialogSize;
  /** Hide the close button in the corner (Escape still closes). */
  hideClose?: boolean;
  className?: string;
}

/** A modal dialog: focus stays inside while open, Escape and the close button close it. */
export function Dialog({
  open,
  defaultOpen,
  onOpenChange,
  trigger,
  title,
  hideTitle,
  description,
  children,
  footer,
  size = "md",
  hideClose,
  className,
}: DialogProps) {
  const { t } = useTranslation();
  return (
    <DialogPrimitive.Root open={open} defaultOpen={defaultOpen} onOpenChange={onOpenChange}>
      {trigger && <DialogPrimitive.Trigger asChild>{trigger}</DialogPrimitive.Trigger>}
      <DialogPrimitive.Portal>
        <DialogPrimitive.Overlay className="fixed inset-0 z-50 bg-overlay backdrop-blur-[2px] data-[state=closed]:animate-cn-fade-out data-[state=open]:animate-cn-fade-in" />
        <div className="pointer-events-none fixed inset-0 z-50 flex items-center justify-center p-4">
          <DialogPrimitive.Content
            // Without a description, tell Radix there is none instead of pointing at nothing.
            {...(description ? {} : { "aria-describedby": undefined })}
            className={cn(
              "pointer-events-auto relative flex max-h-[calc(100vh-2rem)] w-full flex-col overflow-hidden rounded-2xl border border-line bg-surface text-fg shadow-pop outline-none",
              "data-[state=closed]:animate-cn-pop-out data-[state=open]:animate-cn-pop-in",
              WIDTHS[size],
              className,
            )}
          >
            <div
              className={cn("flex flex-col gap-1 px-6 pt-5", hideTitle && !description && "pt-0")}
            >
              <DialogPrimitive.Title
                className={cn("pr-8 text-lg leading-7 font-semibold", hideTitle && "sr-only")}
              >
                {title}
              </DialogPrimitive.Title>
              {description && (
                <DialogPrimitive.Description className="text-sm text-fg-muted">
                  {description}
                </DialogPrimitive.Description>
              )}
            </div>
            {children && <div className="min-h-0 flex-1 overflow-y-auto px-6 py-4">{children}</div>}
            {footer && (
              <div className="flex flex-wrap items-center justify-end gap-2 border-t border-line bg-surface-muted/60 px-6 py-3">
                {footer}
              </div>
            )}
            {!children && !footer && <div className="pb-5" />}
            {!hideClose && (
              <DialogPrimitive.Close
                aria-label={t("cindera.dialog.close")}
                className="absolute top-4 right-4 inline-flex size-8 cursor-pointer items-center justify-center rounded-lg text-fg-subtle transition-colors outline-none hover:bg-surface-hover hover:text-fg focus-visible:ring-[3px] focus-visible:ring-ring"
              >
                <Icon name="x" size={18} />
              </DialogPrimitive.Close>
            )}
          </DialogPrimitive.Content>
        </div>
      </DialogPrimitive.Portal>
    </DialogPrimitive.Root>
  );
}

/** Wrap a button with this to make it close the dialog it sits in. */
export const DialogClose = DialogPrimitive.Close;
