import { gql } from "@apollo/client";
import { describe, expect, it } from "vitest";
import { createCache } from "./createCache";

describe("createCache", () => {
  it("gives equal results of different queries one shared object", () => {
    const cache = createCache();
    const byUser = gql`
      query A {
        getUser {
          id
          firstname
        }
      }
    `;
    const byList = gql`
      query B {
        getUsers {
          id
          firstname
        }
      }
    `;
    const ann = { __typename: "User", id: "u1", firstname: "Ann" };
    cache.writeQuery({ query: byUser, data: { getUser: ann } });
    cache.writeQuery({ query: byList, data: { getUsers: [ann] } });
    const one = cache.readQuery<{ getUser: object }>({ query: byUser })?.getUser;
    const other = cache.readQuery<{ getUsers: object[] }>({ query: byList })?.getUsers[0];
    expect(one).toBe(other);
  });

  it("keys records by type name and id", () => {
    const cache = createCache();
    expect(cache.identify({ __typename: "StateProject", id: "s1" })).toBe("StateProject:s1");
  });
});
