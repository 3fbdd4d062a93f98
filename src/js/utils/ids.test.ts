import { describe, expect, it } from "vitest";
import { generateCuid, generateObjectId, generateUuid, isServiceId } from "./ids";

const fixed = (...values: number[]) => {
  let i = 0;
  return () => values[i++ % values.length];
};

describe("generateCuid", () => {
  const now = Date.UTC(2026, 1, 17, 9, 30);

  it.each([
    ["a typical random fraction", fixed(0.123456789012345, 0.5)],
    ["a short fraction that needs padding", fixed(0.5, 0)],
    ["a zero fraction", fixed(0, 0)],
    ["the largest fraction", fixed(0.9999999999999999, 0.999)],
  ])("is 25 characters starting with c for %s", (_case, random) => {
    const id = generateCuid(now, random);
    expect(id).toHaveLength(25);
    expect(id.startsWith("c" + now.toString(36))).toBe(true);
    expect(id).toMatch(/^c[0-9a-z]{24}$/);
  });

  it("pads a short id on the right with 0", () => {
    // "0.5" in base 36 is "0.i": one random digit, then 0 for the integer part.
    expect(generateCuid(now, fixed(0.5, 0))).toBe(("c" + now.toString(36) + "i0").padEnd(25, "0"));
  });

  it("uses the random integer below 1000 in base 36", () => {
    const id = generateCuid(now, fixed(0.5, 0.999));
    expect(id.startsWith("c" + now.toString(36) + "i" + (999).toString(36))).toBe(true);
  });

  it("does not repeat across quick calls", () => {
    const ids = new Set(Array.from({ length: 200 }, () => generateCuid()));
    expect(ids.size).toBe(200);
  });
});

describe("generateObjectId", () => {
  it("starts with the Unix seconds in hex and ends with 16 random hex digits", () => {
    const now = Date.UTC(2026, 1, 17);
    const id = generateObjectId(now);
    expect(id).toMatch(/^[0-9a-f]{24}$/);
    expect(id.slice(0, 8)).toBe(Math.floor(now / 1000).toString(16));
    expect(generateObjectId(now)).not.toBe(id);
  });

  it("is a service-shaped id in the present era", () => {
    expect(isServiceId(generateObjectId())).toBe(true);
  });
});

describe("generateUuid", () => {
  it("gives version-4 UUIDs", () => {
    expect(generateUuid()).toMatch(
      /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/,
    );
    expect(generateUuid()).not.toBe(generateUuid());
  });
});

describe("isServiceId", () => {
  it.each([
    ["65d1f0c2a9b8e7d6c5b4a392", true],
    ["65D1F0C2A9B8E7D6C5B4A392", false],
    ["65d1f0c2a9b8e7d6c5b4a39", false],
    ["65d1f0c2a9b8e7d6c5b4a3921", false],
    ["65d1f0c2a9b8e7d6c5b4a39g", false],
    [" 65d1f0c2a9b8e7d6c5b4a392", false],
    ["overview", false],
    ["", false],
    [null, false],
    [123, false],
  ])("%j is %s", (value, expected) => {
    expect(isServiceId(value)).toBe(expected);
  });

  it("rejects a client-chosen cuid", () => {
    expect(isServiceId(generateCuid())).toBe(false);
  });
});
