import { describe, expect, it } from "vitest";
import { mergeInvited, overviewPath, predictedMembers, teamPageAddress } from "./teamLogic";

describe("the members a team update predicts", () => {
  // The current user was once listed twice when already a member.
  it.each([
    ["already a member (record)", [{ id: "a" }, { id: "me" }], ["a", "me"]],
    [
      "already a member (cache reference)",
      [{ __ref: "User:me" }, { __ref: "User:a" }],
      ["a", "me"],
    ],
    ["already a member (bare id)", ["me", "a"], ["a", "me"]],
    ["not yet a member", [{ id: "a" }], ["a", "me"]],
    ["a cached list with a duplicate", [{ id: "a" }, { id: "a" }], ["a", "me"]],
    ["no cached team", undefined, ["me"]],
  ])("lists the current user once, last, when %s", (_what, cached, ids) => {
    expect(predictedMembers(cached, "me")).toEqual(ids.map((id) => ({ id })));
  });
});

describe("the invited list of the current team", () => {
  it("completes each entry with the team's user record and keeps entries without one", () => {
    const invited = [
      { id: "a", email: "a@x.co", firstname: "", profileImg: null },
      null,
      { id: "b", email: "b@x.co", firstname: "", profileImg: null },
    ];
    const users = [{ id: "a", email: "a@x.co", firstname: "Ann", profileImg: "ann.png" }];
    expect(mergeInvited(invited, users)).toEqual([
      { id: "a", email: "a@x.co", firstname: "Ann", profileImg: "ann.png" },
      { id: "b", email: "b@x.co", firstname: "", profileImg: null },
    ]);
  });
});

describe("the address of a team page", () => {
  const production = {
    protocol: "https:",
    host: "acme.tessaloom.com",
    hostname: "acme.tessaloom.com",
  };
  const development = { protocol: "http:", host: "localhost:5173", hostname: "localhost" };

  it.each([
    [
      "a slug on the product domain",
      "northwind",
      production,
      "https://northwind.tessaloom.com/overview/tasks?x=1",
    ],
    [
      "no slug, on the shared origin",
      null,
      production,
      "https://app.tessaloom.com/overview/tasks?x=1",
    ],
    [
      "a value that would change the host, on the current one",
      "evil.example/",
      production,
      "https://acme.tessaloom.com/overview/tasks?x=1",
    ],
    [
      "a development origin, on the current one",
      "northwind",
      development,
      "http://localhost:5173/overview/tasks?x=1",
    ],
  ])("for %s", (_what, slug, place, address) => {
    expect(teamPageAddress(slug, place, "tessaloom.com", overviewPath("tasks"), "?x=1")).toBe(
      address,
    );
  });

  it("keeps the category only when there is one", () => {
    expect(overviewPath(undefined)).toBe("/overview");
    expect(overviewPath("docs")).toBe("/overview/docs");
  });
});
