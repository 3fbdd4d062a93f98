import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useMeetingStore } from "./meeting";
import {
  BACKGROUND_EFFECT_KEY,
  BACKGROUND_IMAGE_KEY,
  BACKGROUND_IMAGES,
  readBackgroundSettings,
} from "./meetingBackground";

const office = BACKGROUND_IMAGES.office;

beforeEach(() => {
  localStorage.clear();
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe("meeting background settings", () => {
  it.each<[string, string | null, string | null, string, string | null]>([
    ["nothing stored", null, null, "none", null],
    ["a blur", "blur-high", null, "blur-high", null],
    ["a blur keeps no image", "blur-low", office, "blur-low", null],
    ["an image effect with its image", "office", office, "office", office],
    ["an image effect without an image", "nature", null, "none", null],
    ["an unknown effect", "sparkles", office, "none", null],
  ])("stored %s reads back sanely", (_name, effect, image, expectedEffect, expectedImage) => {
    if (effect !== null) localStorage.setItem(BACKGROUND_EFFECT_KEY, effect);
    if (image !== null) localStorage.setItem(BACKGROUND_IMAGE_KEY, image);
    expect(readBackgroundSettings()).toEqual({
      backgroundEffect: expectedEffect,
      selectedBackgroundImage: expectedImage,
    });
  });

  it("unreadable storage gives no effect and no image", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    expect(readBackgroundSettings()).toEqual({
      backgroundEffect: "none",
      selectedBackgroundImage: null,
    });
  });

  it.each<[string, string, string | undefined, string, string | null]>([
    [
      "an image effect stores its image",
      "abstract",
      BACKGROUND_IMAGES.abstract,
      "abstract",
      BACKGROUND_IMAGES.abstract,
    ],
    ["a blur removes the stored image", "blur-medium", office, "blur-medium", null],
    ["an image effect without an image falls back to none", "office", undefined, "none", null],
    ["an unknown effect falls back to none", "sparkles", office, "none", null],
  ])("%s", (_name, effect, image, expectedEffect, storedImage) => {
    localStorage.setItem(BACKGROUND_IMAGE_KEY, "/old.webp");
    useMeetingStore.getState().setBackgroundEffect(effect, image);
    const { backgroundEffect, selectedBackgroundImage } = useMeetingStore.getState();
    expect({ backgroundEffect, selectedBackgroundImage }).toEqual({
      backgroundEffect: expectedEffect,
      selectedBackgroundImage: storedImage,
    });
    expect(localStorage.getItem(BACKGROUND_EFFECT_KEY)).toBe(expectedEffect);
    expect(localStorage.getItem(BACKGROUND_IMAGE_KEY)).toBe(storedImage);
  });
});
