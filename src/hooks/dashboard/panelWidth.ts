import { clampSlidebarWidth, SLIDEBAR_MAX_WIDTH, SLIDEBAR_MIN_WIDTH } from "@/components/stores";

export const PANEL_KEY_STEP = 10;
export { SLIDEBAR_MAX_WIDTH as PANEL_MAX_WIDTH, SLIDEBAR_MIN_WIDTH as PANEL_MIN_WIDTH };

/** While dragging the handle: the panel reaches from the pointer to its right edge. */
export function dragWidth(panelRight: number, pointerX: number): number {
  return clampSlidebarWidth(panelRight - pointerX);
}

/** Arrow keys on the handle: left widens (the handle sits on the left edge), right narrows. */
export function keyWidth(width: number, key: string): number | null {
  switch (key) {
    case "ArrowLeft":
      return clampSlidebarWidth(width + PANEL_KEY_STEP);
    case "ArrowRight":
      return clampSlidebarWidth(width - PANEL_KEY_STEP);
    case "Home":
      return SLIDEBAR_MIN_WIDTH;
    case "End":
      return SLIDEBAR_MAX_WIDTH;
    default:
      return null;
  }
}
