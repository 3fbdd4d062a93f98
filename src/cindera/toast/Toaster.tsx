import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { cn } from "../cn";
import { readToastDetail, TOAST_EVENT, type ToastDetail } from "./channel";
import { TOAST_EXIT_MS, ToastItem } from "./ToastItem";

interface Entry {
  id: number;
  detail: ToastDetail;
  closing: boolean;
}

export interface ToasterProps {
  /** The most toasts on screen; the oldest gives way to a new one. */
  limit?: number;
  className?: string;
}

/** Shows the toasts raised through the "showToast" window event. Mount it once. */
export function Toaster({ limit = 5, className }: ToasterProps) {
  const { t } = useTranslation();
  const [entries, setEntries] = useState<Entry[]>([]);
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  const nextId = useRef(1);
  const exitTimers = useRef(new Map<number, number>());

  const dismiss = useCallback((id: number) => {
    if (exitTimers.current.has(id)) return;
    setEntries((current) =>
      current.map((entry) => (entry.id === id ? { ...entry, closing: true } : entry)),
    );
    const timer = window.setTimeout(() => {
      exitTimers.current.delete(id);
      setEntries((current) => current.filter((entry) => entry.id !== id));
    }, TOAST_EXIT_MS);
    exitTimers.current.set(id, timer);
  }, []);

  // Listen from the layout phase so toasts raised in other components' mount
  // effects, wherever they sit in the tree, are not missed.
  useLayoutEffect(() => {
    const onToast = (event: Event) => {
      const detail = readToastDetail((event as CustomEvent<unknown>).detail);
      if (!detail) return;
      const id = nextId.current++;
      setEntries((current) => {
        const open = current.filter((entry) => !entry.closing);
        const overflow = Math.max(0, open.length + 1 - limit);
        const dropped = new Set(open.slice(0, overflow).map((entry) => entry.id));
        return [
          ...current.filter((entry) => !dropped.has(entry.id)),
          { id, detail, closing: false },
        ];
      });
    };
    window.addEventListener(TOAST_EVENT, onToast);
    return () => window.removeEventListener(TOAST_EVENT, onToast);
  }, [limit]);

  useEffect(() => {
    const timers = exitTimers.current;
    return () => {
      for (const timer of timers.values()) window.clearTimeout(timer);
      timers.clear();
    };
  }, []);

  // A toast removed under the pointer or with focus inside fires no leave or blur.
  const list = useRef<HTMLOListElement>(null);
  useEffect(() => {
    if (entries.length === 0) setHovered(false);
    if (!list.current?.contains(document.activeElement)) setFocused(false);
  }, [entries]);

  const paused = hovered || focused;
  return (
    <section
      aria-label={t("cindera.toast.region")}
      className={cn(
        "pointer-events-none fixed right-4 bottom-4 z-[60] w-[min(380px,calc(100vw-2rem))]",
        className,
      )}
    >
      <ol
        ref={list}
        aria-live="polite"
        aria-relevant="additions text"
        className="flex flex-col gap-2.5"
        onMouseEnter={() => setHovered(true)}
        onMouseLeave={() => setHovered(false)}
        onFocus={() => setFocused(true)}
        onBlur={(event) => {
          if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setFocused(false);
        }}
      >
        {entries.map((entry) => (
          <ToastItem
            key={entry.id}
            detail={entry.detail}
            closing={entry.closing}
            paused={paused}
            onDismiss={() => dismiss(entry.id)}
          />
        ))}
      </ol>
    </section>
  );
}
