import { useCallback, useEffect, useRef, useState, type PointerEvent } from "react";
import { useDashboardStore } from "@/components/stores";
import { dragWidth } from "./panelWidth";

/**
 * Dragging the side panel's left-edge handle. The store clamps and saves each
 * width; while a drag runs the whole page shows the resize cursor and no text
 * gets selected.
 */
export function usePanelResize(panel: React.RefObject<HTMLElement | null>) {
  const setWidth = useDashboardStore((state) => state.setSlidebarWidth);
  const [dragging, setDragging] = useState(false);
  const right = useRef(0);

  useEffect(() => {
    if (!dragging) return;
    const body = document.body.style;
    const before = { cursor: body.cursor, userSelect: body.userSelect };
    body.cursor = "col-resize";
    body.userSelect = "none";
    return () => {
      body.cursor = before.cursor;
      body.userSelect = before.userSelect;
    };
  }, [dragging]);

  const onPointerDown = useCallback(
    (event: PointerEvent<HTMLElement>) => {
      if (event.button !== 0 || !panel.current) return;
      event.preventDefault();
      right.current = panel.current.getBoundingClientRect().right;
      event.currentTarget.setPointerCapture(event.pointerId);
      setDragging(true);
    },
    [panel],
  );

  const onPointerMove = useCallback(
    (event: PointerEvent<HTMLElement>) => {
      if (!dragging) return;
      setWidth(dragWidth(right.current, event.clientX));
    },
    [dragging, setWidth],
  );

  const stop = useCallback((event: PointerEvent<HTMLElement>) => {
    if (event.currentTarget.hasPointerCapture(event.pointerId)) {
      event.currentTarget.releasePointerCapture(event.pointerId);
    }
    setDragging(false);
  }, []);

  return {
    dragging,
    handlers: { onPointerDown, onPointerMove, onPointerUp: stop, onPointerCancel: stop },
  };
}
