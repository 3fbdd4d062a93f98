import { readItem, writeItem } from "./localStore";

export const BACKGROUND_EFFECT_KEY = "meeting.backgroundEffect";
export const BACKGROUND_IMAGE_KEY = "meeting.backgroundImage";

export const BACKGROUND_EFFECTS = [
  "none",
  "blur-low",
  "blur-medium",
  "blur-high",
  "office",
  "nature",
  "abstract",
] as const;

export type BackgroundEffect = (typeof BACKGROUND_EFFECTS)[number];
export type ImageEffect = "office" | "nature" | "abstract";

export const BACKGROUND_IMAGES: Record<ImageEffect, string> = {
  office: "/images/background/office.webp",
  nature: "/images/background/nature.webp",
  abstract: "/images/background/abstract.webp",
};

export interface BackgroundSettings {
  backgroundEffect: BackgroundEffect;
  /** The replacement image's address; only for the image effects. */
  selectedBackgroundImage: string | null;
}

export const NO_BACKGROUND: BackgroundSettings = {
  backgroundEffect: "none",
  selectedBackgroundImage: null,
};

export function isBackgroundEffect(value: unknown): value is BackgroundEffect {
  return (BACKGROUND_EFFECTS as readonly unknown[]).includes(value);
}

export function isImageEffect(value: unknown): value is ImageEffect {
  return value === "office" || value === "nature" || value === "abstract";
}

/**
 * The settings a choice really gives: an unknown effect is none, an image effect
 * without an image is none, and only the image effects keep an image.
 */
export function backgroundSettings(effect: unknown, image?: unknown): BackgroundSettings {
  if (!isBackgroundEffect(effect)) return NO_BACKGROUND;
  if (!isImageEffect(effect)) return { backgroundEffect: effect, selectedBackgroundImage: null };
  if (typeof image !== "string" || image.trim() === "") return NO_BACKGROUND;
  return { backgroundEffect: effect, selectedBackgroundImage: image };
}

/** The remembered choice; unreadable storage gives no effect. */
export function readBackgroundSettings(): BackgroundSettings {
  return backgroundSettings(readItem(BACKGROUND_EFFECT_KEY), readItem(BACKGROUND_IMAGE_KEY));
}

export function saveBackgroundSettings(settings: BackgroundSettings): void {
  writeItem(BACKGROUND_EFFECT_KEY, settings.backgroundEffect);
  writeItem(BACKGROUND_IMAGE_KEY, settings.selectedBackgroundImage);
}
