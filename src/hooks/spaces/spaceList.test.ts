import { describe, expect, it } from "vitest";
import { pathAfterLeaving, spaceList } from "./spaceList";

interface Member {
  id: string;
  firstname?: string | null;
  lastname?: string | null;
  profileImg?: string | null;
  email?: string | null;
  isAuth?: boolean | null;
}

interface Entry {
  id: string;
  position?: number | null;
  isPersonal?: boolean | null;
  users?: Member[] | null;
}

const member = (id: string, fields: Partial<Member> = {}): Member => ({
  id,
  firstname: id,
  lastname: "Old",
  profileImg: null,
  email: `${id}@old.local`,
  isAuth: true,
  ...fields,
});

const entry = (id: string, memberIds: string[], fields: Partial<Entry> = {}): Entry => ({
  id,
  users: memberIds.map((memberId) => member(memberId)),
  ...fields,
});

const sentX = member("x", { profileImg: "old.png" });

describe("spaceList", () => {
  it.each<[string, (Entry | null)[], string | null, string[]]>([
    [
      "keeps only the spaces listing the user",
      [entry("a", ["me"]), entry("b", ["x"]), entry("c", ["x", "me"]), entry("d", [])],
      "me",
      ["a", "c"],
    ],
    [
      "drops holes and spaces without a member list",
      [null, entry("a", ["me"]), { id: "b", users: null }],
      "me",
      ["a"],
    ],
    ["nothing without a user", [entry("a", ["me"])], null, []],
    [
      "placed by position, then unplaced with the personal space first",
      [
        entry("u1", ["me"]),
        entry("p2", ["me"], { position: 20 }),
        entry("mine", ["me"], { isPersonal: true }),
        entry("p1", ["me"], { position: 10 }),
        entry("u2", ["me"], { position: 0 }),
      ],
      "me",
      ["p1", "p2", "mine", "u1", "u2"],
    ],
    [
      "a placed personal space keeps its place",
      [
        entry("mine", ["me"], { isPersonal: true, position: 30 }),
        entry("p", ["me"], { position: 5 }),
      ],
      "me",
      ["p", "mine"],
    ],
  ])("%s", (_case, spaces, userId, ids) => {
    expect(spaceList(spaces, userId).map((space) => space.id)).toEqual(ids);
  });

  it.each<[string, Member[], Member[]]>([
    [
      "the team's record wins field by field",
      [member("me", { firstname: "Ada", lastname: "New", email: "ada@new" })],
      [member("me", { firstname: "Ada", lastname: "New", email: "ada@new" }), sentX],
    ],
    [
      "a null in the team's record replaces the member's value",
      [member("x", { profileImg: null })],
      [member("me"), member("x", { profileImg: null })],
    ],
    ["members outside the team stay as sent", [member("other")], [member("me"), sentX]],
  ])("member merge: %s", (_case, teamUsers, expected) => {
    const sent = { id: "s", users: [member("me"), sentX] };
    const [merged] = spaceList([sent], "me", teamUsers);
    expect(merged.users).toEqual(expected);
    // The cached record is never changed in place.
    expect(sent.users).toEqual([member("me"), sentX]);
  });
});

describe("pathAfterLeaving", () => {
  it.each<[string, { id: string }[] | undefined, string, string]>([
    ["the next space when leaving the first", [{ id: "a" }, { id: "b" }], "a", "/b"],
    ["the first space when leaving a later one", [{ id: "a" }, { id: "b" }], "b", "/a"],
    ["home when it was the last", [{ id: "a" }], "a", "/"],
    ["home while the list is unknown", undefined, "a", "/"],
  ])("%s", (_case, spaces, left, path) => {
    expect(pathAfterLeaving(spaces, left)).toBe(path);
  });
});
