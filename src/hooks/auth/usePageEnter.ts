import { useEffect, useRef } from "react";

// Controls that answer Enter themselves: a focused button presses, a link opens.
const OWN_ENTER = "input, textarea, select, button, a[href], [contenteditable='true']";

/**
 * Enter anywhere on the page submits its form with the values currently typed.
 * Inputs submit through their own handler and stop the key there, so one
 * press never submits twice.
 */
export function usePageEnter(submit: () => void, enabled = true): void {
  const latest = useRef(submit);
  latest.current = submit;

  useEffect(() => {
    if (!enabled) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Enter" || event.defaultPrevented || event.isComposing) return;
      const target = event.target;
      if (target instanceof Element && target.closest(OWN_ENTER)) return;
      event.preventDefault();
      latest.current();
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [enabled]);
}
