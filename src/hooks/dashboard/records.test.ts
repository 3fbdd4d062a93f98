import { describe, expect, it } from "vitest";
import { personName, pictureUrl, stripOf, teamName } from "./records";

describe("shown names and pictures", () => {
  it.each([
    [null, "Tessaloom"],
    ["", "Tessaloom"],
    ["  ", "Tessaloom"],
    ["app", "Tessaloom"],
    ["Tessaloom Demo", "Tessaloom Demo"],
  ])("team %j is shown as %s", (name, shown) => {
    expect(teamName(name)).toBe(shown);
  });

  it("names a person by first and last name, else by address", () => {
    expect(personName({ firstname: "Alex", lastname: "Rivera" })).toBe("Alex Rivera");
    expect(personName({ firstname: " ", email: "a@b.c" })).toBe("a@b.c");
    expect(personName(null)).toBe("");
  });

  it("keeps full picture addresses and prefixes storage paths", () => {
    expect(pictureUrl(null)).toBeNull();
    expect(pictureUrl("https://x/y.png")).toBe("https://x/y.png");
    expect(pictureUrl("/images/a.png")).toBe("/images/a.png");
    expect(pictureUrl("teams/t1/logo.png")).toMatch(/\/teams\/t1\/logo\.png$/);
  });

  it("shows four people and counts the rest", () => {
    expect(stripOf([1, 2, 3])).toEqual({ shown: [1, 2, 3], more: 0 });
    expect(stripOf([1, 2, 3, 4, 5, 6])).toEqual({ shown: [1, 2, 3, 4], more: 2 });
  });
});
