import { ApolloClient, InMemoryCache } from "@apollo/client";
import { renderHook, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { GET_PROJECTS } from "@/js/queries/spaces";
import { GET_USER } from "@/js/queries/users";
import { ServiceGate, providers, signInAs, userRecord } from "../testkit";
import { useSpaceData } from "./useSpaceData";

const person = (id: string, firstname: string) => ({
  __typename: "User",
  id,
  firstname,
  lastname: "Tester",
  profileImg: null,
  email: `${id}@tessaloom.local`,
  isAuth: true,
});

const space = (id: string, isPersonal = false) => ({
  __typename: "Project",
  id,
  name: id,
  isPersonal,
  logo: "",
  color: "#34D7F8",
  position: null,
  updated: null,
  unread: 0,
  lastMessage: null,
  createdAt: "2026-03-01T00:00:00.000Z",
  users: [person("me", "old name")],
});

function setup(options: { skip?: boolean; id?: string } = {}) {
  const gate = new ServiceGate();
  const user = userRecord("me");
  signInAs(user);
  const client = new ApolloClient({ link: gate.link, cache: new InMemoryCache() });
  client.writeQuery({ query: GET_USER, data: { getUser: user } });
  client.writeQuery({
    query: GET_PROJECTS,
    data: { getProjects: [space("web"), space("home", true)] },
  });
  const { result } = renderHook(() => useSpaceData(options.id, { skip: options.skip }), {
    wrapper: providers(client, "/overview"),
  });
  return { gate, result };
}

describe("useSpaceData", () => {
  it("has no list until the team's users are in, then merges them", async () => {
    const { gate, result } = setup({ id: "web" });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(result.current.spaces).toBeUndefined();
    expect(result.current.loading).toBe(true);
    expect(gate.confirm({ getUsers: [person("me", "Ada")] }).operationName).toBe("GetUsers");
    await waitFor(() =>
      expect(result.current.spaces?.map((entry) => entry.id)).toEqual(["home", "web"]),
    );
    expect(result.current.space?.users?.[0].firstname).toBe("Ada");
    expect(result.current.personalSpace?.id).toBe("home");
    expect(result.current.loading).toBe(false);
  });

  it("with skip asks nothing and looks the id up in what is cached", async () => {
    const { gate, result } = setup({ id: "web", skip: true });
    await waitFor(() => expect(result.current.space?.id).toBe("web"));
    expect(result.current.space?.users?.[0].firstname).toBe("old name");
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(gate.pending).toHaveLength(0);
  });
});
