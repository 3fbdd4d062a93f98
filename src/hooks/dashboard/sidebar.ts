import type { Category, RailItem } from "./address";

export type SidebarMode = "pinned" | "overlay" | "hidden";

export interface SidebarInput {
  category: Category | null;
  /** The store's `isSidebarActive`. */
  pinned: boolean;
  narrow: boolean;
  /** Narrow windows: the top bar's button opened it. */
  narrowOpen: boolean;
  /** The pointer (or focus) is over the rail or the sidebar. */
  inZone: boolean;
}

/** Where the secondary sidebar shows: in the layout, laid over it, or not at all. */
export function sidebarMode({ category, pinned, narrow, narrowOpen, inZone }: SidebarInput) {
  if (category === "profile") return "hidden";
  if (narrow) return narrowOpen ? "overlay" : "hidden";
  if (pinned) return "pinned";
  return inZone ? "overlay" : "hidden";
}

/** The category the space tree shows: the hovered section's as a preview, else the route's. */
export function treeCategory(hovered: RailItem | null, route: Category | null): Category | null {
  if (hovered === null || hovered === "ai" || hovered === "chats") return route;
  return hovered === "overview" ? null : hovered;
}

/** The sidebar lists chats while a chat button is hovered, or on a chat route with none hovered. */
export function showsChats(hovered: RailItem | null, isChat: boolean): boolean {
  return hovered === "ai" || hovered === "chats" || (isChat && hovered === null);
}
