import { ApolloClient, ApolloLink, Observable, type InMemoryCache } from "@apollo/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { GET_PRIVATS } from "@/js/queries/privats";
import { GET_PROJECTS } from "@/js/queries/spaces";
import { GET_STATES_PROJECT } from "@/js/queries/states";
import type { GetPrivatsQuery, GetProjectsQuery } from "@/js/types/graphql";
import { listIds, seedList } from "@/utils/cache-utils/testkit";
import { createCache } from "@/utils/startup/apollo/cache";
import { titleFor } from "../notifications/favicon";
import {
  MESSAGE_TOAST_DURATION,
  onMessage,
  onPrivat,
  onProject,
  onTask,
  onTeam,
  type RouteState,
  type SubscribedMessage,
  type SubscribedProject,
  type SubscribedTask,
  type SubscribedTeam,
  type SubscriptionEffects,
} from "./handlers";

const ME = "me";
const OLD = "2026-01-01T00:00:00.000Z";
const NEW = "2026-02-01T10:00:00.000Z";

const user = (id: string) => ({
  __typename: "User" as const,
  id,
  firstname: id === ME ? "Me" : "Ann",
  lastname: "Lee",
  profileImg: `/${id}.png`,
  email: `${id}@x.co`,
  isAuth: true,
});

function space(id: string, extra: Partial<NonNullable<GetProjectsQuery["getProjects"]>[0]> = {}) {
  return {
    __typename: "Project" as const,
    id,
    name: `Space ${id}`,
    isPersonal: false,
    logo: null,
    color: "#123456",
    position: 0,
    updated: OLD,
    unread: 0,
    lastMessage: OLD,
    createdAt: OLD,
    users: [user(ME), user("ann")],
    ...extra,
  };
}

const privat = {
  __typename: "Privat" as const,
  id: "c1",
  logo: null,
  name: "Ann Lee",
  lastMessage: OLD,
  inactive: false,
  updated: OLD,
  unread: 0,
  createdAt: OLD,
  users: [{ __typename: "User" as const, id: ME }],
};

function message(extra: Partial<SubscribedMessage> = {}): SubscribedMessage {
  return {
    __typename: "Message",
    id: `m-${Math.random()}`,
    body: JSON.stringify([{ type: "paragraph", content: [{ type: "text", text: "Hello there" }] }]),
    type: "text",
    author: {
      __typename: "User",
      id: "ann",
      firstname: "Ann",
      lastname: "Lee",
      profileImg: "/a.png",
    },
    file: null,
    createdAt: NEW,
    privat: { __typename: "Privat", id: "c1" },
    project: null,
    task: null,
    meetingroom: null,
    entities: [],
    reactions: [],
    ...extra,
  } as SubscribedMessage;
}

let cache: InMemoryCache;
let route: RouteState;
let effects: SubscriptionEffects & {
  [K in "navigate" | "assign" | "openChat" | "playSound" | "toast" | "setFavicon"]: ReturnType<
    typeof vi.fn
  >;
};

beforeEach(() => {
  cache = createCache();
  cache.writeQuery({ query: GET_PRIVATS, data: { getPrivats: [privat] } });
  cache.writeQuery({
    query: GET_PROJECTS,
    data: {
      getProjects: [
        space("personal", { isPersonal: true, users: [user(ME)] }),
        space("s1", { position: 200 }),
        space("s2", { position: 100 }),
      ],
    },
  });
  route = { project: null, category: null, chatId: null };
  effects = {
    client: new ApolloClient({ cache, link: ApolloLink.empty() }),
    currentUserId: () => ME,
    currentTeamId: () => "team1",
    route: () => route,
    navigate: vi.fn(),
    assign: vi.fn(),
    teamAddress: (team) => `https://${team.url}.example.com`,
    openChat: vi.fn(),
    playSound: vi.fn(),
    toast: vi.fn(),
    setFavicon: vi.fn(),
    openLabel: "Open",
  };
});

afterEach(() => {
  vi.restoreAllMocks();
});

const privatUnread = () =>
  cache.readQuery<GetPrivatsQuery>({ query: GET_PRIVATS })?.getPrivats?.[0]?.unread;

describe("a message that arrives", () => {
  it("from someone else: counted, sounded and toasted with an Open that opens its chat", () => {
    onMessage(effects, message());
    expect(privatUnread()).toBe(1);
    expect(effects.playSound).toHaveBeenCalledWith("message");
    expect(effects.setFavicon).toHaveBeenCalledWith(1);
    const toast = effects.toast.mock.calls[0][0];
    expect(toast).toMatchObject({
      variant: "info",
      title: "Ann Lee: ",
      description: "Hello there",
      duration: MESSAGE_TOAST_DURATION,
    });
    // Neither task nor space: the author's picture.
    expect(toast.icon.props).toMatchObject({ src: "/a.png", name: "Ann Lee" });
    toast.action.onClick();
    expect(effects.openChat).toHaveBeenCalledWith("c1");
  });

  it.each([
    ["one's own", message({ author: { __typename: "User", id: ME, firstname: "Me" } })],
    ["an activity of someone else", message({ type: "Activity" })],
  ])("%s: listed without count, sound or toast", (_, incoming) => {
    onMessage(effects, incoming);
    expect(effects.playSound).not.toHaveBeenCalled();
    expect(effects.toast).not.toHaveBeenCalled();
    expect(privatUnread()).toBe(0);
  });

  it("once only when the service sends it again", () => {
    const incoming = message();
    onMessage(effects, incoming);
    onMessage(effects, incoming);
    expect(privatUnread()).toBe(1);
  });

  it("of a space shows the space's letter on its colour and leaves out the chat open in the route", () => {
    route = { project: null, category: null, chatId: "s1" };
    onMessage(
      effects,
      message({
        privat: null,
        project: { __typename: "Project", id: "s1", name: "Website", logo: null, color: "#00f" },
      }),
    );
    const toast = effects.toast.mock.calls[0][0];
    expect(toast.icon.props).toMatchObject({ name: "W", color: "#00f" });
    expect(effects.setFavicon).toHaveBeenCalledWith(0);
    toast.action.onClick();
    expect(effects.openChat).toHaveBeenCalledWith("s1");
  });

  it("without an author is ignored", () => {
    onMessage(effects, message({ author: null }));
    expect(privatUnread()).toBe(0);
    expect(effects.toast).not.toHaveBeenCalled();
  });
});

describe("a private chat that arrives", () => {
  it("without a name is skipped with a warning", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    onPrivat(effects, { ...privat, name: null, unread: 5 });
    expect(warn.mock.calls[0][0]).toBe(
      "[SUB_PRIVAT] Received malformed data, skipping cache update:",
    );
    expect(privatUnread()).toBe(0);
  });
});

describe("a space that arrives", () => {
  const withoutMe = (id: string) => space(id, { users: [user("ann")] }) as SubscribedProject;

  it.each<[string, RouteState, string | null]>([
    [
      "moves a removed user to the first space in the sidebar's order, keeping the category",
      { project: "s1", category: "tasks", chatId: null },
      "/s2/tasks",
    ],
    ["leaves a user elsewhere alone", { project: "s2", category: null, chatId: null }, null],
  ])("%s", (_, at, expected) => {
    route = at;
    onProject(effects, withoutMe("s1"));
    if (expected) expect(effects.navigate).toHaveBeenCalledWith(expected);
    else expect(effects.navigate).not.toHaveBeenCalled();
  });
});

describe("a task that arrives", () => {
  const TASK = "id name deadline project { id } stateProject { id } parentTask { id }";
  const task = (id: string, parent: string | null = null) => ({
    __typename: "Task",
    id,
    name: id,
    deadline: null,
    project: { __typename: "Project", id: "s1" },
    stateProject: { __typename: "StateProject", id: "todo" },
    parentTask: parent ? { __typename: "Task", id: parent } : null,
  });

  beforeEach(() => {
    // p has c1, which has g1; o stands apart.
    const tasks = [task("p"), task("c1", "p"), task("g1", "c1"), task("o")];
    seedList(cache, "getTasks", { project: "s1" }, tasks, TASK);
    seedList(cache, "getTasks", {}, tasks, TASK);
    const agenda = ["p", "g1", "o"].map((id) => ({
      __typename: "EventCalendar",
      title: id,
      location: id,
    }));
    seedList(cache, "getEventsTasks", {}, agenda, "title location");
  });

  it("without space and state (deleted, or moved out of reach) leaves with everything below it", () => {
    onTask(effects, { ...task("p"), project: null, stateProject: null } as SubscribedTask);
    expect([
      listIds(cache, "getTasks", { project: "s1" }),
      listIds(cache, "getTasks"),
      listIds(cache, "getEventsTasks"),
    ]).toEqual([["o"], ["o"], ["o"]]);
    expect(effects.setFavicon).toHaveBeenCalled();
  });

  it("with its space is merged where it was", () => {
    onTask(effects, { ...task("c1"), name: "Renamed", parentTask: null } as SubscribedTask);
    expect(listIds(cache, "getTasks", { project: "s1" })).toEqual(["p", "c1", "g1", "o"]);
    expect(cache.extract()["Task:c1"]).toMatchObject({ name: "Renamed", parentTask: null });
  });
});

describe("a space whose states changed", () => {
  it("makes an open board of that space, and only that one, read its states again", async () => {
    const asked: unknown[] = [];
    const link = new ApolloLink(
      (operation) =>
        new Observable((observer) => {
          asked.push([operation.operationName, operation.variables]);
          observer.next({ data: { getStatesProject: [] } });
          observer.complete();
        }),
    );
    const client = new ApolloClient({ cache, link });
    cache.writeQuery({
      query: GET_STATES_PROJECT,
      variables: { project: "s1" },
      data: { getStatesProject: [] },
    });
    const board = client
      .watchQuery({ query: GET_STATES_PROJECT, variables: { project: "s1" } })
      .subscribe(() => {});
    effects.client = client;
    onProject(effects, space("s2") as SubscribedProject);
    onProject(effects, space("s1") as SubscribedProject);
    await new Promise((resolve) => setTimeout(resolve, 0));
    board.unsubscribe();
    expect(asked).toEqual([["GetStatesProject", { project: "s1" }]]);
  });
});

describe("a team that arrives", () => {
  const team = (id: string, users: string[]) =>
    ({
      __typename: "Team",
      id,
      url: "north",
      name: id,
      users: users.map((u) => ({ __typename: "User", id: u })),
    }) as SubscribedTeam;

  it.each([
    ["the current team never navigates", team("team1", [ME]), null],
    [
      "another team the user switched to moves there",
      team("team2", [ME]),
      "https://north.example.com/overview",
    ],
    ["another team without the user stays", team("team2", ["ann"]), null],
  ])("%s", (_, incoming, expected) => {
    onTeam(effects, incoming);
    if (expected) expect(effects.assign).toHaveBeenCalledWith(expected);
    else expect(effects.assign).not.toHaveBeenCalled();
  });
});

describe("the tab title", () => {
  it.each([
    [0, "Tessaloom - All in one platform for your team and your work"],
    [3, "(3) Tessaloom - All in one platform for your team and your work"],
    [19, "(19) Tessaloom - All in one platform for your team and your work"],
    [20, "(+20) Tessaloom - All in one platform for your team and your work"],
  ])("for %i unread", (count, title) => {
    expect(titleFor(count)).toBe(title);
  });
});
