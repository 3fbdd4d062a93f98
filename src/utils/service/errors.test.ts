import { describe, expect, it } from "vitest";
import {
  errorMessage,
  isInvalidRefreshToken,
  isLinkUsed,
  isNoAccessToken,
  isNoSuchUser,
  isNoSuchUserFound,
  isRateLimited,
  isSessionExpired,
  isUnauthorized,
  rateLimitDescription,
} from "./errors";

describe("session messages", () => {
  it.each([
    // [message, no access token, session expired, invalid refresh token]
    ["No access token", true, true, false],
    ["Context creation failed: No access token", true, true, false],
    ["no access token", false, false, false],
    ["Token expired or invalid", false, true, false],
    ["jwt expired", false, true, false],
    ["JWT expired", false, true, false],
    ["Jwt expired", false, false, false],
    ["token has expired", false, true, false],
    ["Token has expired", false, false, false],
    ["Token Expired", false, true, false],
    ["ACCESS TOKEN EXPIRED", false, true, false],
    ["Expired Token", false, true, false],
    ["expired  token", false, false, false],
    ["Invalid refresh token", false, false, true],
    ["invalid refresh token", false, false, false],
    ["Wrong Task", false, false, false],
    ["", false, false, false],
  ])("%j: no session %s, expired %s, bad refresh %s", (message, none, expired, badRefresh) => {
    expect([
      isNoAccessToken(message),
      isSessionExpired(message),
      isInvalidRefreshToken(message),
    ]).toEqual([none, expired, badRefresh]);
  });

  it("reads a missing message as no match", () => {
    expect([
      isNoAccessToken(null),
      isSessionExpired(undefined),
      isInvalidRefreshToken(null),
    ]).toEqual([false, false, false]);
  });
});

describe("form messages", () => {
  it.each([
    ["No such user found", true, true, false],
    ["No such user", false, true, false],
    ["Link used", false, false, true],
    ["Invalid password", false, false, false],
  ])("%j: login %s, verify %s, link used %s", (message, notFound, noUser, linkUsed) => {
    expect([isNoSuchUserFound(message), isNoSuchUser(message), isLinkUsed(message)]).toEqual([
      notFound,
      noUser,
      linkUsed,
    ]);
  });
});

describe("errorMessage", () => {
  it.each([
    [new Error("jwt expired"), "jwt expired"],
    ["plain", "plain"],
    [{ message: "from the service" }, "from the service"],
    [{ message: 42 }, ""],
    [null, ""],
    [undefined, ""],
  ])("of %j is %j", (error, expected) => {
    expect(errorMessage(error)).toBe(expected);
  });
});

describe("JSON endpoint statuses", () => {
  it.each([
    [429, true, false],
    [401, false, true],
    [200, false, false],
    [500, false, false],
  ])("status %i: rate limited %s, session expired %s", (status, limited, expired) => {
    expect([isRateLimited({ status }), isUnauthorized({ status })]).toEqual([limited, expired]);
  });

  const response = (body: string) => new Response(body, { status: 429 });

  it.each([
    [
      "the service's details.message",
      '{"details":{"message":"Slow down, 10 s"}}',
      "Slow down, 10 s",
    ],
    [
      "the general text without details",
      '{"error":"rate"}',
      "Rate limit exceeded. Please try again later.",
    ],
    [
      "the general text for an empty message",
      '{"details":{"message":""}}',
      "Rate limit exceeded. Please try again later.",
    ],
    ["the general text for JSON null", "null", "Rate limit exceeded. Please try again later."],
    [
      "the plain text for a body that is not JSON",
      "Too Many Requests",
      "Too many requests. Please try again later.",
    ],
  ])("a 429 tells %s", async (_, body, expected) => {
    await expect(rateLimitDescription(response(body))).resolves.toBe(expected);
  });
});
