import { describe, expect, it } from "vitest";
import { filterMembers, isUnregistered, type PickableMember } from "./memberFilter";

const team: PickableMember[] = [
  { id: "ada", firstname: "Ada", lastname: "Lovelace", isAuth: true },
  { id: "alan", firstname: "Alan", lastname: "Turing", isAuth: true },
  { id: "grace", firstname: "Grace", lastname: null, isAuth: true },
  { id: "new", firstname: null, lastname: null, isAuth: false },
];

describe("filterMembers", () => {
  it.each<[string, string, string[], string[]]>([
    ["everyone for an empty search", "", [], ["ada", "alan", "grace", "new"]],
    ["ignores case", "LOVE", [], ["ada"]],
    ["matches across the blank between the names", "ada lov", [], ["ada"]],
    ["matches inside a name", "ur", [], ["alan"]],
    ["a missing last name is no text", "grace null", [], []],
    ["leaves the excluded out", "a", ["ada"], ["alan", "grace"]],
    ["nobody for a name nobody has", "zed", [], []],
  ])("%s", (_case, query, excluded, ids) => {
    expect(filterMembers(team, query, excluded).map((member) => member.id)).toEqual(ids);
  });
});

describe("isUnregistered", () => {
  it.each<[string, PickableMember, boolean]>([
    ["both names null", { id: "a", firstname: null, lastname: null }, true],
    [
      "both names blank, as the service keeps them",
      { id: "a", firstname: "", lastname: " " },
      true,
    ],
    ["not yet authenticated", { id: "a", firstname: "Ada", lastname: "L", isAuth: false }, true],
    ["a first name only", { id: "a", firstname: "Ada", lastname: null, isAuth: true }, false],
    ["a last name only", { id: "a", firstname: null, lastname: "Lovelace" }, false],
  ])("%s", (_case, member, unregistered) => {
    expect(isUnregistered(member)).toBe(unregistered);
  });
});
