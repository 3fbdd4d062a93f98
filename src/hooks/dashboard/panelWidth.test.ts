import { describe, expect, it } from "vitest";
import { dragWidth, keyWidth } from "./panelWidth";

describe("dragWidth", () => {
  it.each([
    // panel right edge, pointer x, width
    [1400, 1000, 400],
    [1400, 1050, 350],
    [1400, 1200, 350], // too narrow
    [1400, 1500, 350], // pointer past the right edge
    [1400, 800, 600],
    [1400, 0, 600], // too wide
    [1400, 962.5, 437.5],
  ])("right %s, pointer %s gives %s", (right, x, width) => {
    expect(dragWidth(right, x)).toBe(width);
  });
});

describe("keyWidth", () => {
  it.each([
    [440, "ArrowLeft", 450],
    [440, "ArrowRight", 430],
    [595, "ArrowLeft", 600],
    [355, "ArrowRight", 350],
    [440, "Home", 350],
    [440, "End", 600],
    [440, "Enter", null],
  ])("from %s, %s gives %s", (width, key, expected) => {
    expect(keyWidth(width, key)).toBe(expected);
  });
});
