import { describe, expect, it } from "vitest";
import { reorderSpace } from "./reorder";

type Space = { id: string; position?: number | null; isPersonal?: boolean };
const s = (id: string, position?: number | null, isPersonal = false): Space => ({
  id,
  position,
  isPersonal,
});
const ids = (spaces: readonly Space[]) => spaces.map((space) => space.id).join("");

describe("reorderSpace", () => {
  it.each([
    ["third to first among placed spaces", [s("a", 100), s("b", 200), s("c", 300)], 2, 0, "cab"],
    ["first to last among placed spaces", [s("a", 100), s("b", 200), s("c", 300)], 0, 2, "bca"],
    ["into the middle", [s("a", 100), s("b", 200), s("c", 300)], 0, 1, "bac"],
    ["an unplaced space to the top", [s("a", 100), s("b", 200), s("c", null)], 2, 0, "cab"],
    ["third to first when nothing is placed yet", [s("p", 0, true), s("a"), s("b")], 2, 0, "bpa"],
    ["an unplaced space between placed ones", [s("a", 100), s("b", 200), s("c")], 2, 1, "acb"],
    ["a space whose neighbours straddle 0", [s("a", -100), s("b", 100), s("c", 300)], 2, 1, "acb"],
    [
      "the unplaced personal space to the top",
      [s("a", 100), s("b", 200), s("p", 0, true)],
      2,
      0,
      "pab",
    ],
    [
      "the placed personal space to the end",
      [s("p", 50, true), s("a", 100), s("b", 200)],
      0,
      2,
      "abp",
    ],
  ])("puts %s where it was dropped", (_case, spaces, from, to, expected) => {
    const result = reorderSpace(spaces, from, to);
    expect(result).not.toBeNull();
    expect(ids(result!.spaces)).toBe(expected);
    expect(result!.id).toBe(spaces[from].id);
  });

  it("never answers 0, which would turn the dragged space back into an unplaced one", () => {
    // Dropping before a space at 100 would give 100 - 100 = 0.
    const result = reorderSpace([s("a", 100), s("b", 200), s("c", 300)], 2, 0);
    expect(result!.position).not.toBe(0);
    expect(result!.spaces[0]).toMatchObject({ id: "c", position: result!.position });
  });

  it("changes no other space's position", () => {
    const spaces = [s("a", 100), s("b", 200), s("c")];
    const result = reorderSpace(spaces, 2, 0)!;
    for (const space of result.spaces.filter((entry) => entry.id !== "c"))
      expect(space.position).toBe(spaces.find((entry) => entry.id === space.id)!.position);
  });

  it.each([
    ["the same index", 1, 1],
    ["a source outside the list", 5, 0],
    ["a destination outside the list", 0, 3],
  ])("moves nothing for %s", (_case, from, to) => {
    expect(reorderSpace([s("a", 100), s("b", 200), s("c", 300)], from, to)).toBeNull();
  });
});
