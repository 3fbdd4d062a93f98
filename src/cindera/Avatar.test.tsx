import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { Avatar } from "./Avatar";
import { colorFor, initialsOf, textColorOn } from "./initials";

describe("initialsOf", () => {
  it.each([
    ["Ada Lovelace", "AL"],
    ["ada", "A"],
    ["  grace   brewster murray hopper ", "GH"],
    ["jean-luc", "JL"],
    ["", ""],
    [null, ""],
    ["Đinh Lan", "ĐL"],
    ["𝒜lpha Beta", "𝒜B"],
    ["김 민준", "김민"],
  ])("%s -> %s", (name, expected) => {
    expect(initialsOf(name)).toBe(expected);
  });
});

describe("avatar colours", () => {
  it("gives the same name the same colour", () => {
    expect(colorFor("Ada Lovelace")).toBe(colorFor("Ada Lovelace"));
  });
  it.each([
    ["#000000", "#ffffff"],
    ["#ffffff", "#18181b"],
    ["#fcb504", "#18181b"],
    ["#2563EB", "#ffffff"],
    ["#abc", "#18181b"],
    ["not a colour", "#ffffff"],
  ])("text on %s is %s", (background, expected) => {
    expect(textColorOn(background)).toBe(expected);
  });
});

describe("Avatar", () => {
  afterEach(cleanup);

  it("shows the initials on the given colour when there is no picture", () => {
    render(<Avatar name="Ada Lovelace" color="#123456" />);
    const fallback = screen.getByRole("img", { name: "Ada Lovelace" });
    expect(fallback.textContent).toBe("AL");
    expect(fallback.style.backgroundColor).toBe("rgb(18, 52, 86)");
  });

  it("falls back to the initials while the picture has not loaded", async () => {
    render(<Avatar name="Grace Hopper" src="/no-such-picture.png" />);
    expect((await screen.findByRole("img", { name: "Grace Hopper" })).textContent).toBe("GH");
  });
});
