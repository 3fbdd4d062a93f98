import { useCallback, useEffect, useRef, useState, type KeyboardEvent } from "react";

/** Outside presses and focus loss count only this long after editing began. */
export const EDIT_SETTLE_MS = 120;
const FOCUS_TRIES = 5;
const FOCUS_RETRY_MS = 10;

const ARROWS = new Set(["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"]);

/**
 * Shows `text` as the element's only text again, in the text node React
 * rendered, so later renders still find it; line breaks typed meanwhile go.
 */
function oneLine(element: HTMLElement, text: string): void {
  const first = element.firstChild;
  if (first?.nodeType !== Node.TEXT_NODE) {
    element.textContent = text;
    return;
  }
  while (first.nextSibling) first.nextSibling.remove();
  first.nodeValue = text;
}

/**
 * In-place renaming of the element that shows a name: `startEditing` makes it
 * editable, focused and fully selected. Enter (without Shift) saves, Escape
 * puts the text back; a press outside or losing focus saves too, once the
 * element has had focus and the edit is at least 120 ms old. `onSave` gets the
 * text without trailing line breaks.
 */
export function useEditText<T extends HTMLElement = HTMLElement>(onSave: (text: string) => void) {
  const ref = useRef<T | null>(null);
  const [isEditing, setEditing] = useState(false);
  const started = useRef(0);
  const focused = useRef(false);
  const original = useRef("");
  const save = useRef(onSave);
  save.current = onSave;

  const active = useRef(false);

  const finish = useCallback((keep: boolean) => {
    // Blurring below ends up here again; the first call wins.
    if (!active.current) return;
    active.current = false;
    focused.current = false;
    const element = ref.current;
    if (element) {
      const text = keep
        ? (element.innerText ?? element.textContent ?? "").replace(/[\r\n]+$/, "")
        : original.current;
      oneLine(element, text);
      if (keep) save.current(text);
      element.blur();
    }
    setEditing(false);
  }, []);

  const startEditing = useCallback(() => {
    original.current = ref.current?.textContent ?? "";
    started.current = Date.now();
    focused.current = false;
    active.current = true;
    setEditing(true);
  }, []);

  // Focus and select once the element is editable; it may take a moment to
  // become focusable (a menu closing over it).
  useEffect(() => {
    if (!isEditing) return;
    let tries = 0;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const focus = () => {
      const element = ref.current;
      if (!element) return;
      element.focus();
      const selection = window.getSelection();
      if (selection) {
        const range = document.createRange();
        range.selectNodeContents(element);
        selection.removeAllRanges();
        selection.addRange(range);
      }
      tries += 1;
      if (document.activeElement !== element && tries < FOCUS_TRIES) {
        timer = setTimeout(focus, FOCUS_RETRY_MS);
      }
    };
    focus();
    return () => clearTimeout(timer);
  }, [isEditing]);

  const settled = () => focused.current && Date.now() - started.current >= EDIT_SETTLE_MS;

  useEffect(() => {
    if (!isEditing) return;
    const onPress = (event: MouseEvent) => {
      const element = ref.current;
      if (element && !element.contains(event.target as Node) && settled()) finish(true);
    };
    document.addEventListener("mousedown", onPress, true);
    return () => document.removeEventListener("mousedown", onPress, true);
  }, [finish, isEditing]);

  const onKeyDown = useCallback(
    (event: KeyboardEvent<T>) => {
      if (!isEditing) return;
      if (ARROWS.has(event.key)) event.stopPropagation();
      if (event.key === "Escape") {
        event.preventDefault();
        event.stopPropagation();
        finish(false);
      } else if (event.key === "Enter" && !event.shiftKey && !event.nativeEvent.isComposing) {
        event.preventDefault();
        event.stopPropagation();
        finish(true);
      }
    },
    [finish, isEditing],
  );

  const onFocus = useCallback(() => {
    focused.current = true;
  }, []);

  const onBlur = useCallback(() => {
    if (isEditing && settled()) finish(true);
  }, [finish, isEditing]);

  return {
    ref,
    isEditing,
    startEditing,
    /** Spread on the element that shows the name. */
    editableProps: {
      contentEditable: isEditing,
      suppressContentEditableWarning: true,
      onKeyDown,
      onFocus,
      onBlur,
    },
  };
}
