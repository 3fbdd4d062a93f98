import { ApolloError } from "@apollo/client";
import { describe, expect, it, vi } from "vitest";
import { appLink, storeLink } from "@/components/auth/mobileHandOff";
import { isConnectionFailure, MESSAGES, signInFailure } from "./failures";
import { encodeHandOff, handOffState } from "./handOff";
import { splitAtFirstSpace, titleCase } from "./names";
import { carriedSearch, searchWith } from "./query";
import { readAuthParams } from "./routeParams";
import { isTeamSlug, teamAddress } from "./teamOrigin";

describe("full names", () => {
  it.each([
    ["jOHN smith", "John Smith"],
    ["ANNA  maria", "Anna  Maria"],
    [" leading space", " Leading Space"],
    ["émile zola", "Émile Zola"],
    ["o'neil-smith", "O'neil-smith"],
    ["", ""],
  ])("title-cases %j word by word as %j", (typed, shown) => {
    expect(titleCase(typed)).toBe(shown);
  });

  it.each([
    ["Ann Lee", { firstname: "Ann", lastname: "Lee" }],
    ["Ann  Lee", { firstname: "Ann", lastname: " Lee" }],
    ["  Ann Marie Lee ", { firstname: "Ann", lastname: "Marie Lee" }],
    ["Cher", { firstname: "Cher", lastname: " " }],
  ])("splits %j at its first space, keeping an empty word in the last name", (full, names) => {
    expect(splitAtFirstSpace(full)).toEqual(names);
  });
});

describe("the team origin the browser moves to", () => {
  const production = { protocol: "https:", host: "tessaloom.com", hostname: "tessaloom.com" };

  it.each([
    ["acme", "https://acme.tessaloom.com/?x=1"],
    ["team-42", "https://team-42.tessaloom.com/?x=1"],
    [null, "https://app.tessaloom.com/?x=1"],
    ["", "https://app.tessaloom.com/?x=1"],
  ])("is built from the slug %j", (slug, address) => {
    expect(teamAddress(slug, production, "tessaloom.com", "?x=1")).toBe(address);
  });

  it.each([
    "evil.com/",
    "evil.com#",
    "a.b",
    "acme@evil.com",
    "acme:8080",
    "ac me",
    "//evil.com",
    "x".repeat(64),
  ])("refuses the non-slug %j and stays on the current host", (slug) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(isTeamSlug(slug)).toBe(false);
    expect(teamAddress(slug, production, "tessaloom.com", "")).toBe("https://tessaloom.com/");
  });

  it.each([
    { protocol: "http:", host: "localhost:5173", hostname: "localhost" },
    { protocol: "http:", host: "127.0.0.1:3000", hostname: "127.0.0.1" },
    { protocol: "https:", host: "192.168.1.20", hostname: "192.168.1.20" },
  ])("stays on the development origin $host", (place) => {
    expect(teamAddress("acme", place, "tessaloom.com", "?a=b")).toBe(
      `${place.protocol}//${place.host}/?a=b`,
    );
  });
});

describe("query strings carried on", () => {
  it("drops a link's spent secret and keeps the rest", () => {
    expect(carriedSearch("?token=s3cret&x=1&email=a%40b.c")).toBe("?x=1&email=a%40b.c");
    expect(carriedSearch("?token=s3cret")).toBe("");
  });

  it("puts the hand-off keys first and keeps every other key", () => {
    expect(searchWith("?x=1&token=old", { token: "t", email: "a@b.c" })).toBe(
      "?token=t&email=a%40b.c&x=1",
    );
  });
});

describe("route parameters", () => {
  it.each([
    [{ project: "overview" }, {}],
    [
      { project: "0123456789abcdef01234567", invited: "undefined" },
      { project: "0123456789abcdef01234567" },
    ],
    [{ user: "abc" }, { user: "abc" }],
  ])("read %j as %j", (raw, read) => {
    expect(JSON.parse(JSON.stringify(readAuthParams(raw)))).toEqual(read);
  });
});

describe("the provider hand-off state", () => {
  it("omits an invitation named 'undefined' and survives non-Latin text", () => {
    const state = handOffState({
      project: "p",
      invited: "undefined",
      user: "u",
      origin: "https://app.tessaloom.com",
      platform: "desktop",
      queryParams: { name: "Zoë 山田" },
    });
    const decoded = JSON.parse(
      new TextDecoder().decode(Uint8Array.from(atob(encodeHandOff(state)), (c) => c.charCodeAt(0))),
    );
    expect(decoded).toEqual({
      project: "p",
      updated: "u",
      authType: "signin",
      redirectUri: "https://app.tessaloom.com/redirect",
      platform: "desktop",
      queryParams: { name: "Zoë 山田" },
    });
  });
});

describe("sign-in failures", () => {
  it.each([
    ["No such user found", "email", MESSAGES.invalidEmail],
    ["Wrong password", "password", MESSAGES.invalidPassword],
    ["This account signs in with Google", "password", MESSAGES.invalidPassword],
    ["Internal server error", "confirm", MESSAGES.serviceTrouble],
  ])("show %j as a %s error", (message, field, shown) => {
    expect(signInFailure(message)).toEqual({ field, message: shown });
  });

  it("tell a request that never got an answer from a refusal", () => {
    expect(
      isConnectionFailure(new ApolloError({ networkError: new TypeError("Failed to fetch") })),
    ).toBe(true);
    expect(isConnectionFailure(new TypeError("Failed to fetch"))).toBe(true);
    expect(isConnectionFailure(new ApolloError({ graphQLErrors: [] }))).toBe(false);
  });
});

describe("the mobile app link", () => {
  it.each([
    ["?token=a+b&email=x%40y.z", "tessaloom://login?token=a%20b&email=x%40y.z"],
    ["?token=abc", "tessaloom://"],
    ["", "tessaloom://"],
  ])("for %j is %j", (search, link) => {
    expect(appLink(search)).toBe(link);
  });

  it("sends Android to the market and iOS to the App Store", () => {
    expect(storeLink("android")).toMatch(/^market:\/\/details\?id=/);
    expect(storeLink("ios")).toMatch(/^https:\/\/apps\.apple\.com\//);
  });
});
