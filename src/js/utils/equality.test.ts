import { describe, expect, it } from "vitest";
import { isEqual } from "./equality";

describe("isEqual", () => {
  it.each([
    ["equal numbers", 1, 1, true],
    ["different numbers", 1, 2, false],
    ["a number and its text", 1, "1", false],
    ["null and undefined", null, undefined, false],
    ["null and an empty object", null, {}, false],
    ["NaN and NaN (strict)", Number.NaN, Number.NaN, false],
    ["nested objects", { a: { b: [1, 2] } }, { a: { b: [1, 2] } }, true],
    ["key order does not matter", { a: 1, b: 2 }, { b: 2, a: 1 }, true],
    ["a changed nested value", { a: { b: [1, 2] } }, { a: { b: [1, 3] } }, false],
    ["an extra key", { a: 1 }, { a: 1, b: 2 }, false],
    ["different keys holding undefined", { a: undefined }, { b: undefined }, false],
    ["lists of different length", [1, 2], [1, 2, 3], false],
    ["a list and an object with the same keys", [1], { 0: 1 }, false],
    ["equal dates", new Date(5), new Date(5), true],
    ["different dates", new Date(5), new Date(6), false],
  ])("%s", (_, a, b, expected) => {
    expect(isEqual(a, b)).toBe(expected);
    expect(isEqual(b, a)).toBe(expected);
  });
});
