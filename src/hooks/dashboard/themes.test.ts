import { describe, expect, it } from "vitest";
import { paletteFor, themeVariables } from "./themes";

describe("paletteFor and themeVariables", () => {
  it.each([
    // id, dark, name, from, to, secondary, secondary hover
    ["default", false, "Stone Grey", "#3F3F46", "#52525B", "#FAFAFA", "#F4F4F5"],
    ["default", true, "Stone Grey", "#3F3F46", "#52525B", "#27272A", "#3F3F46"],
    ["indigo", true, "Midnight Indigo", "#1E1B4B", "#312E81", "#141233", "#1E1B4B"],
    ["emerald", false, "Deep Emerald", "#064E3B", "#047857", "#ECFDF5", "#D1FAE5"],
    ["plum", true, "Royal Plum", "#2E1065", "#581C87", "#1E0B42", "#2E1065"],
    ["slate", false, "Slate Ocean", "#0F172A", "#1E293B", "#F1F5F9", "#E2E8F0"],
    ["crimson", true, "Dark Crimson", "#450A0A", "#7F1D1D", "#2D0606", "#450A0A"],
    ["teal", false, "Charcoal Teal", "#134E4A", "#0F766E", "#F0FDFA", "#CCFBF1"],
    ["rose", true, "Rose Blush", "#9D174D", "#BE185D", "#6B0F35", "#9D174D"],
    // Unknown, empty or missing ids fall back to the default palette.
    ["ocean", false, "Stone Grey", "#3F3F46", "#52525B", "#FAFAFA", "#F4F4F5"],
    ["", true, "Stone Grey", "#3F3F46", "#52525B", "#27272A", "#3F3F46"],
    [null, false, "Stone Grey", "#3F3F46", "#52525B", "#FAFAFA", "#F4F4F5"],
    ["Indigo", false, "Stone Grey", "#3F3F46", "#52525B", "#FAFAFA", "#F4F4F5"],
  ])("theme %s (dark %s) is %s", (id, dark, name, from, to, secondary, hover) => {
    const palette = paletteFor(id);
    expect(palette.name).toBe(name);
    expect(themeVariables(palette, dark)).toEqual({
      "--theme-main": from,
      "--theme-gradient-from": from,
      "--theme-gradient-to": to,
      "--theme-hover": "rgba(255, 255, 255, 0.15)",
      "--theme-active": "rgba(255, 255, 255, 0.25)",
      "--theme-secondary": secondary,
      "--theme-secondary-hover": hover,
    });
  });
});
