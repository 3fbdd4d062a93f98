import { create } from "zustand";
import type { ChatValues } from "@/js/types/chat";
import { readItem, writeItem } from "./localStore";

export const SLIDEBAR_WIDTH_KEY = "slidebar-width";
export const SLIDEBAR_MIN_WIDTH = 350;
export const SLIDEBAR_MAX_WIDTH = 600;
export const SLIDEBAR_DEFAULT_WIDTH = 440;

export type Slidebar = "calendar";

export interface Gallery {
  fileId: string | null;
  /** The scope whose files the viewer pages through. */
  category: ChatValues | null;
}

export interface Modal {
  /** The dialog's kind, e.g. "search", "task", "welcomeuser". */
  type: string;
  /** Whatever the dialog needs to open with. */
  file?: unknown;
}

export interface DashboardView {
  chatId: string | null;
  gallery: Gallery | null;
  modal: Modal | null;
  isSidebarActive: boolean;
  step: number;
  slidebar: Slidebar | null;
  slidebarWidth: number;
}

export interface DashboardState extends DashboardView {
  setChat: (id?: string | null) => void;
  setSlidebar: (value?: Slidebar | null) => void;
  setGallery: (fileId?: string | null, category?: ChatValues | null) => void;
  setModal: (type?: string | null, file?: unknown) => void;
  setIsSidebarActive: (active: boolean) => void;
  setStep: (step: number) => void;
  setSlidebarWidth: (width: number) => void;
}

export function clampSlidebarWidth(width: number): number {
  if (Number.isNaN(width)) return SLIDEBAR_DEFAULT_WIDTH;
  return Math.min(SLIDEBAR_MAX_WIDTH, Math.max(SLIDEBAR_MIN_WIDTH, width));
}

/** The remembered side-panel width; anything that is not a number gives the default. */
export function readSlidebarWidth(): number {
  const text = readItem(SLIDEBAR_WIDTH_KEY)?.trim();
  const width = text ? Number(text) : NaN;
  return Number.isFinite(width) ? clampSlidebarWidth(width) : SLIDEBAR_DEFAULT_WIDTH;
}

/** The view state a signed-out page starts from; the panel width is the device's, not the user's. */
export const CLOSED_DASHBOARD: Omit<DashboardView, "slidebarWidth"> = {
  chatId: null,
  gallery: null,
  modal: null,
  isSidebarActive: true,
  step: 0,
  slidebar: null,
};

export const useDashboardStore = create<DashboardState>()((set) => ({
  ...CLOSED_DASHBOARD,
  slidebarWidth: readSlidebarWidth(),
  // The chat and the calendar share the side panel: opening one closes the other.
  setChat: (id) => set(id ? { chatId: id, slidebar: null } : { chatId: null }),
  setSlidebar: (value) =>
    set(value === "calendar" ? { slidebar: "calendar", chatId: null } : { slidebar: null }),
  setGallery: (fileId, category) =>
    set({
      gallery: fileId || category ? { fileId: fileId || null, category: category ?? null } : null,
    }),
  setModal: (type, file) => set({ modal: type ? { type, file } : null }),
  setIsSidebarActive: (isSidebarActive) => set({ isSidebarActive }),
  setStep: (step) => set({ step }),
  setSlidebarWidth: (width) => {
    const slidebarWidth = clampSlidebarWidth(width);
    writeItem(SLIDEBAR_WIDTH_KEY, String(slidebarWidth));
    set({ slidebarWidth });
  },
}));
