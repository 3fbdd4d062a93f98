import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { GET_PROJECTS } from "@/js/queries/spaces";
import { ServiceGate, providers, seededClient, signInAs, teamRecord, userRecord } from "../testkit";
import { useSidebarSpaces } from "./useSidebarSpaces";
import { useSpaceReorder } from "./useSpaceReorder";

function space(id: string, position: number | null, isPersonal = false) {
  return {
    __typename: "Project",
    id,
    name: id,
    isPersonal,
    logo: null,
    color: "#4F46E5",
    position,
    updated: null,
    unread: 0,
    lastMessage: null,
    createdAt: "2026-03-01T00:00:00.000Z",
    users: [
      {
        __typename: "User",
        id: "me",
        firstname: "me",
        lastname: "Tester",
        profileImg: null,
        email: "me@tessaloom.local",
        isAuth: true,
      },
    ],
  };
}

type Seed = [id: string, position: number | null, isPersonal?: boolean];
const UNPLACED: Seed[] = [
  ["personal", null, true],
  ["web", null],
  ["mkt", null],
];

function setup(seeds: Seed[] = UNPLACED) {
  const gate = new ServiceGate();
  const user = userRecord("me");
  signInAs(user);
  const team = teamRecord("t1", ["me"]);
  const client = seededClient(gate, { user, team, teams: [team] });
  client.writeQuery({
    query: GET_PROJECTS,
    data: {
      getProjects: seeds.map(([id, position, isPersonal]) => space(id, position, isPersonal)),
    },
  });
  const { result } = renderHook(() => ({ list: useSidebarSpaces(), reorder: useSpaceReorder() }), {
    wrapper: providers(client, "/overview"),
  });
  const order = () => result.current.list.spaces.map((entry) => entry.id);
  const drop = (source: number, destination: number) =>
    act(() => {
      result.current.reorder(result.current.list.spaces, source, destination);
    });
  return { gate, order, drop };
}

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("useSpaceReorder", () => {
  it("shows the new order before the answer and keeps it after, with one request", async () => {
    const { gate, order, drop } = setup();
    expect(order()).toEqual(["personal", "web", "mkt"]);
    drop(2, 0);
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(order()).toEqual(["mkt", "personal", "web"]);
    const operation = gate.confirm({ updateSpacePosition: true });
    expect(operation.operationName).toBe("UpdateSpacePosition");
    expect(operation.variables).toEqual({ project: "mkt", position: 100 });
    await waitFor(() => expect(order()).toEqual(["mkt", "personal", "web"]));
    expect(gate.pending).toHaveLength(0);
  });

  it("moves the personal space like any other", async () => {
    const { gate, order, drop } = setup([
      ["web", 100],
      ["mkt", 200],
      ["personal", null, true],
    ]);
    expect(order()).toEqual(["web", "mkt", "personal"]);
    drop(2, 0);
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(order()).toEqual(["personal", "web", "mkt"]);
    expect(gate.confirm({ updateSpacePosition: true }).variables).toEqual({
      project: "personal",
      position: 50,
    });
    await waitFor(() => expect(order()).toEqual(["personal", "web", "mkt"]));
  });

  it("puts the space back when the service refuses", async () => {
    const { gate, order, drop } = setup();
    drop(2, 0);
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    gate.refuse("Project not found");
    await waitFor(() => expect(order()).toEqual(["personal", "web", "mkt"]));
  });

  it("sends nothing for a drop back in place", async () => {
    const { gate, order, drop } = setup();
    drop(1, 1);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(gate.pending).toHaveLength(0);
    expect(order()).toEqual(["personal", "web", "mkt"]);
  });
});
