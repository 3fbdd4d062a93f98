import { gql } from "@apollo/client";
import { describe, expect, it } from "vitest";
import { isSubscription } from "./index";

describe("isSubscription", () => {
  it.each([
    [
      "a subscription goes over the socket",
      'subscription SubUser { subUser(team: "t") { id } }',
      true,
    ],
    ["a query goes over HTTP", "query GetUser { getUser { id } }", false],
    ["a mutation goes over HTTP", "mutation Logout { logout }", false],
    [
      "a subscription after its fragments goes over the socket",
      'fragment u on User { id } subscription SubUser { subUser(team: "t") { ...u } }',
      true,
    ],
  ])("%s", (_, source, expected) => {
    expect(isSubscription(gql(source))).toBe(expected);
  });
});
