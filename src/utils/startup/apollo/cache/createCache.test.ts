import { gql } from "@apollo/client";
import { describe, expect, it } from "vitest";
import { createCache } from "./createCache";

const LIST = gql`
  query GetTasks {
    getTasks {
      id
      name
      users {
        id
        firstname
      }
      tags {
        id
      }
    }
  }
`;

function tasks(count: number) {
  return Array.from({ length: count }, (_, n) => ({
    __typename: "Task",
    id: `t${n}`,
    name: `Task ${n}`,
    users: [{ __typename: "User", id: `u${n % 7}`, firstname: "A" }],
    tags: [{ __typename: "Tag", id: `g${n % 5}` }],
  }));
}

describe("createCache", () => {
  it("returns the same objects for unchanged data", () => {
    const cache = createCache();
    cache.writeQuery({ query: LIST, data: { getTasks: tasks(50) } });
    const first = cache.readQuery<{ getTasks: object[] }>({ query: LIST });
    const again = cache.readQuery<{ getTasks: object[] }>({ query: LIST });
    expect(again).toBe(first);
  });

  it("keeps the objects of unchanged tasks when one task changes", () => {
    const cache = createCache();
    cache.writeQuery({ query: LIST, data: { getTasks: tasks(3) } });
    const before = cache.readQuery<{ getTasks: object[] }>({ query: LIST })?.getTasks ?? [];
    cache.modify({ id: "Task:t1", fields: { name: () => "Renamed" } });
    const after = cache.readQuery<{ getTasks: object[] }>({ query: LIST })?.getTasks ?? [];
    expect([after[0] === before[0], after[1] === before[1], after[2] === before[2]]).toEqual([
      true,
      false,
      true,
    ]);
  });

  it("keys records by type name and id", () => {
    expect(createCache().identify({ __typename: "StateProject", id: "s1" })).toBe(
      "StateProject:s1",
    );
  });
});
