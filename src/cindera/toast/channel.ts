import type { ReactNode } from "react";

// The toast channel: anyone raises a toast by dispatching the window event
// "showToast"; the <Toaster/> mounted once in the app listens and shows it.
// Going through a window event keeps code outside React (the GraphQL links,
// subscription handlers) free of any toast context.

export const TOAST_EVENT = "showToast";
export const DEFAULT_TOAST_DURATION = 5000;

export type ToastVariant = "info" | "success" | "warning" | "error";
export const TOAST_VARIANTS: readonly ToastVariant[] = ["info", "success", "warning", "error"];

export interface ToastAction {
  text: string;
  onClick: () => void;
}

export interface ToastOptions {
  variant?: ToastVariant;
  /** A picture address (logo, avatar) or an element; the variant's icon when absent. */
  icon?: ReactNode;
  title?: ReactNode;
  description?: ReactNode;
  action?: ToastAction;
  /** Milliseconds on screen; Infinity keeps the toast until it is dismissed. */
  duration?: number;
}

/** What travels in the event's `detail`. */
export interface ToastDetail {
  variant: ToastVariant;
  icon?: ReactNode;
  title?: ReactNode;
  description?: ReactNode;
  action?: ToastAction;
  duration: number;
}

export function showToast({
  variant = "info",
  icon,
  title,
  description,
  action,
  duration = DEFAULT_TOAST_DURATION,
}: ToastOptions): void {
  const detail: ToastDetail = { variant, icon, title, description, action, duration };
  window.dispatchEvent(new CustomEvent<ToastDetail>(TOAST_EVENT, { detail }));
}

function readAction(value: unknown): ToastAction | undefined {
  if (typeof value !== "object" || value === null) return undefined;
  const candidate = value as { text?: unknown; label?: unknown; onClick?: unknown };
  // `label` is accepted as another name for the button's text.
  const text = typeof candidate.text === "string" ? candidate.text : candidate.label;
  if (typeof text !== "string" || typeof candidate.onClick !== "function") return undefined;
  return { text, onClick: candidate.onClick as () => void };
}

/**
 * Reads an event's detail defensively: the event can be dispatched by hand from
 * anywhere, so unknown variants fall back to "info", a missing or unusable
 * duration to the default, and a malformed action is dropped.
 */
export function readToastDetail(raw: unknown): ToastDetail | null {
  if (typeof raw !== "object" || raw === null) return null;
  const detail = raw as Record<string, unknown>;
  const variant = TOAST_VARIANTS.includes(detail.variant as ToastVariant)
    ? (detail.variant as ToastVariant)
    : "info";
  const duration =
    typeof detail.duration === "number" && detail.duration > 0
      ? detail.duration
      : DEFAULT_TOAST_DURATION;
  return {
    variant,
    icon: detail.icon as ReactNode,
    title: detail.title as ReactNode,
    description: detail.description as ReactNode,
    action: readAction(detail.action),
    duration,
  };
}
