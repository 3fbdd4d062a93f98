import { useEffect, useRef, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { cn } from "../cn";
import { Icon, type IconName } from "../Icon";
import type { ToastDetail, ToastVariant } from "./channel";

export const TOAST_EXIT_MS = 160;

const VARIANT_STYLE: Record<ToastVariant, { icon: IconName; tint: string; bar: string }> = {
  info: { icon: "info", tint: "bg-info-soft text-info", bar: "bg-info" },
  success: { icon: "success", tint: "bg-success-soft text-success", bar: "bg-success" },
  warning: { icon: "warning", tint: "bg-warning-soft text-warning", bar: "bg-warning" },
  error: { icon: "error", tint: "bg-danger-soft text-danger", bar: "bg-danger" },
};

function ToastIcon({ icon, variant }: { icon: ReactNode; variant: ToastVariant }) {
  if (typeof icon === "string" && icon !== "") {
    return <img src={icon} alt="" className="size-9 shrink-0 rounded-lg object-cover" />;
  }
  if (icon !== undefined && icon !== null && icon !== false && icon !== "") {
    return <span className="flex size-9 shrink-0 items-center justify-center">{icon}</span>;
  }
  const style = VARIANT_STYLE[variant];
  return (
    <span
      className={cn("flex size-9 shrink-0 items-center justify-center rounded-full", style.tint)}
    >
      <Icon name={style.icon} size={20} />
    </span>
  );
}

export interface ToastItemProps {
  detail: ToastDetail;
  closing: boolean;
  paused: boolean;
  onDismiss: () => void;
}

/** One toast. Its clock runs only while the stack is not hovered or focused. */
export function ToastItem({ detail, closing, paused, onDismiss }: ToastItemProps) {
  const { t } = useTranslation();
  const remaining = useRef(detail.duration);
  const dismiss = useRef(onDismiss);
  useEffect(() => {
    dismiss.current = onDismiss;
  });

  useEffect(() => {
    if (paused || closing || !Number.isFinite(remaining.current)) return;
    const startedAt = Date.now();
    const timer = window.setTimeout(() => dismiss.current(), remaining.current);
    return () => {
      window.clearTimeout(timer);
      remaining.current = Math.max(0, remaining.current - (Date.now() - startedAt));
    };
  }, [paused, closing]);

  const { title, description, action, variant } = detail;
  return (
    <li
      className={cn(
        "pointer-events-auto relative flex w-full items-start gap-3 overflow-hidden rounded-xl border border-line bg-surface p-3.5 pr-10 text-fg shadow-pop",
        closing ? "animate-cn-toast-out" : "animate-cn-toast-in",
        "motion-reduce:animate-none",
      )}
      onKeyDown={(event) => {
        if (event.key === "Escape") onDismiss();
      }}
    >
      <span className={cn("absolute inset-y-0 left-0 w-1", VARIANT_STYLE[variant].bar)} />
      <ToastIcon icon={detail.icon} variant={variant} />
      <div className="flex min-w-0 flex-1 flex-col gap-0.5 pt-0.5">
        {title ? <p className="text-sm leading-5 font-semibold break-words">{title}</p> : null}
        {description ? (
          <div className="line-clamp-4 text-[13px] leading-5 break-words text-fg-muted">
            {description}
          </div>
        ) : null}
        {action && (
          <div className="pt-1.5">
            <button
              type="button"
              className="h-7 cursor-pointer rounded-md bg-primary-soft px-2.5 text-[13px] font-medium text-primary transition-colors outline-none hover:bg-primary hover:text-primary-fg focus-visible:ring-[3px] focus-visible:ring-ring"
              onClick={() => {
                action.onClick();
                onDismiss();
              }}
            >
              {action.text}
            </button>
          </div>
        )}
      </div>
      <button
        type="button"
        aria-label={t("cindera.toast.dismiss")}
        className="absolute top-2.5 right-2.5 inline-flex size-7 cursor-pointer items-center justify-center rounded-md text-fg-subtle transition-colors outline-none hover:bg-surface-hover hover:text-fg focus-visible:ring-[3px] focus-visible:ring-ring"
        onClick={onDismiss}
      >
        <Icon name="x" size={16} />
      </button>
    </li>
  );
}
