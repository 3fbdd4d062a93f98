import { afterEach, describe, expect, it, vi } from "vitest";
import { SPACE_COLORS, TAG_COLORS, colorsIcon, getTagColor, rcolor, rcolorTags } from "./colors";

describe("colorsIcon", () => {
  it.each([
    [1, "#fb8c72"],
    [2, "#0ac9ef"],
    [6, "#d5e1e4"],
    [12, "#1b79df"],
    [0, "#d5e1e4"],
    [13, "#d5e1e4"],
    [-1, "#d5e1e4"],
    [2.5, "#d5e1e4"],
    [null, "#d5e1e4"],
    [undefined, "#d5e1e4"],
  ])("icon %s is %s", (icon, expected) => {
    expect(colorsIcon(icon)).toBe(expected);
  });
});

describe("random colours", () => {
  afterEach(() => {
    vi.restoreAllMocks();
  });

  it.each([
    [0, "#FB8C72", "#EEEBFF"],
    [0.5, "#FBD067", "#F2E6FF"],
    [0.999999, "#D5E1E4", "#FFF5E6"],
  ])("with Math.random() = %d picks %s and %s", (random, space, tag) => {
    vi.spyOn(Math, "random").mockReturnValue(random);
    expect([rcolor(), rcolorTags()]).toEqual([space, tag]);
  });

  it("always picks from the palettes", () => {
    for (let i = 0; i < 50; i += 1) {
      expect(SPACE_COLORS).toContain(rcolor());
      expect(TAG_COLORS).toContain(rcolorTags());
    }
  });
});

describe("getTagColor", () => {
  it.each([
    ["#EEEBFF", "#3251DF"],
    ["#E6F7E6", "#388E3C"],
    ["#e6ffe6", "#1B5E20"],
    ["#FFF5E6", "#DF5D32"],
    ["#123456", "#09323Ade"],
    ["", "#09323Ade"],
    [null, "#09323Ade"],
  ])("background %s takes text colour %s", (background, expected) => {
    expect(getTagColor(background)).toBe(expected);
  });
});
