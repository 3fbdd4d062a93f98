import { InMemoryCache } from "@apollo/client";
import { parse as parseQuery } from "graphql";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resolveScope, updateMessageCache } from "./messages";
import { updateLastViewedCache, updateMessageAICache, updateReactionCache } from "./records";
import { updateTeamCache, teamMembership } from "./teams";
import { entity, listIds, seedList, seedRecord } from "./testkit";

const CHAT = "id name unread lastMessage updated";
const MESSAGE = "id body type createdAt author { id } privat { id } reactions { id emoji }";

let cache: InMemoryCache;
beforeEach(() => {
  cache = new InMemoryCache();
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe("resolveScope", () => {
  it.each([
    ["the explicit scope first", { project: "p1" }, { privat: "c1" }, { key: "privat", id: "c1" }],
    [
      "the message's own scope",
      { task: { id: "t1" }, project: { id: "p1" } },
      null,
      { key: "task", id: "t1" },
    ],
    ["privat before task", { privat: "c1", task: "t1" }, {}, { key: "privat", id: "c1" }],
    ["a meeting room", { meetingroom: { id: "m1" } }, undefined, { key: "meetingroom", id: "m1" }],
    ["nothing without a scope", { privat: null }, {}, null],
  ])("takes %s", (_, message, scope, expected) => {
    expect(resolveScope(message, scope)).toEqual(expected);
  });
});

describe("updateMessageCache", () => {
  const old = (id: string) => ({
    __typename: "Message",
    id,
    body: id,
    type: "text",
    createdAt: "2026-01-01T00:00:00.000Z",
    author: { __typename: "User", id: "me" },
    privat: { __typename: "Privat", id: "c1" },
    reactions: [],
  });
  const incoming = (id: string, extra: Record<string, unknown> = {}) => ({
    id,
    body: "hello",
    type: "text",
    createdAt: "2026-02-01T10:00:00.000Z",
    author: { id: "ann", firstname: "Ann" },
    privat: { id: "c1" },
    reactions: [],
    ...extra,
  });

  beforeEach(() => {
    seedRecord(
      cache,
      { __typename: "Privat", id: "c1", name: "Ann", unread: 0, lastMessage: null, updated: null },
      CHAT,
    );
    seedList(cache, "getMessages", { privat: "c1", limit: 20 }, [old("m0")], MESSAGE);
    seedList(cache, "getMessages", { privat: "c2" }, [], MESSAGE);
  });

  const chat = () => entity(cache, "Privat", "c1");

  it("puts a new message first in its chat's lists only and counts it unread", () => {
    updateMessageCache(cache, incoming("m1"), null, "me");
    expect([
      listIds(cache, "getMessages", { privat: "c1", limit: 20 }),
      listIds(cache, "getMessages", { privat: "c2" }),
    ]).toEqual([["m1", "m0"], []]);
    expect(chat()).toMatchObject({ unread: 1, lastMessage: "2026-02-01T10:00:00.000Z" });
    expect(entity(cache, "Message", "m1")).toMatchObject({
      body: "hello",
      author: { __ref: "User:ann" },
    });
    expect(entity(cache, "User", "ann")).toMatchObject({ firstname: "Ann" });
  });

  it("raises unread once for a message the service sends twice", () => {
    updateMessageCache(cache, incoming("m1"), null, "me");
    updateMessageCache(cache, incoming("m1"), null, "me");
    expect(listIds(cache, "getMessages", { privat: "c1", limit: 20 })).toEqual(["m1", "m0"]);
    expect(chat()?.unread).toBe(1);
  });

  it("raises unread once for a repeated message even when no list of the chat is cached", () => {
    seedRecord(
      cache,
      { __typename: "Privat", id: "c3", name: "Bo", unread: 2, lastMessage: null, updated: null },
      CHAT,
    );
    updateMessageCache(cache, incoming("m7", { privat: { id: "c3" } }), null, "me");
    updateMessageCache(cache, incoming("m7", { privat: { id: "c3" } }), null, "me");
    expect(entity(cache, "Privat", "c3")?.unread).toBe(3);
  });

  it("does not list a message twice, and still moves the chat's last-message time", () => {
    updateMessageCache(cache, incoming("m0"), null, "me");
    expect(listIds(cache, "getMessages", { privat: "c1", limit: 20 })).toEqual(["m0"]);
    expect(chat()).toMatchObject({ lastMessage: "2026-02-01T10:00:00.000Z", unread: 0 });
  });

  it.each([
    ["an Activity entry", { type: "Activity" }, "me"],
    ["a videoactivity entry", { type: "videoactivity" }, "me"],
  ])("lists %s without touching the chat", (_, extra, user) => {
    updateMessageCache(cache, incoming("m2", extra), null, user);
    expect(listIds(cache, "getMessages", { privat: "c1", limit: 20 })).toEqual(["m2", "m0"]);
    expect(chat()).toMatchObject({ unread: 0, lastMessage: null });
  });

  it.each([
    ["own messages", "ann"],
    ["messages when the current user is not known", undefined],
  ])("never counts %s unread", (_, user) => {
    updateMessageCache(cache, incoming("m3"), null, user);
    expect(chat()).toMatchObject({ unread: 0, lastMessage: "2026-02-01T10:00:00.000Z" });
  });

  it("keeps the newest last-message time when an older message arrives late", () => {
    updateMessageCache(cache, incoming("m4"), null, "me");
    updateMessageCache(
      cache,
      incoming("m5", { createdAt: "2026-01-15T00:00:00.000Z" }),
      null,
      "me",
    );
    expect(chat()?.lastMessage).toBe("2026-02-01T10:00:00.000Z");
  });

  it("stores a message's chat and author given by id as references", () => {
    updateMessageCache(cache, { ...incoming("m8"), privat: "c1", author: "ann" }, null, "me");
    expect(entity(cache, "Message", "m8")).toMatchObject({
      privat: { __ref: "Privat:c1" },
      author: { __ref: "User:ann" },
    });
  });

  it("uses the explicit scope over the message's own", () => {
    updateMessageCache(cache, incoming("m6"), { privat: "c2" }, "me");
    expect(listIds(cache, "getMessages", { privat: "c2" })).toEqual(["m6"]);
  });
});

describe("updateTeamCache", () => {
  const TEAM = "id name users { id } invited { id }";
  const team = (id: string) => ({
    __typename: "Team",
    id,
    name: id,
    users: [{ __typename: "User", id: "me" }],
    invited: [],
  });

  it.each([
    // [case, users, invited, in getTeams, current team]
    ["an active member keeps the team and makes it current", ["me"], [], ["t1", "t2"], "t2"],
    [
      "a user listed only as invited keeps the team but it is not made current",
      [],
      ["me"],
      ["t1", "t2"],
      "t1",
    ],
    ["a user listed nowhere loses the team", ["other"], [], ["t1"], "t1"],
  ])("%s", (_, users, invited, teams, current) => {
    seedList(cache, "getTeams", {}, [team("t1")], TEAM);
    cache.writeQuery({
      query: parseQuery("query T { getTeam { id name users { id } invited { id } } }"),
      data: { getTeam: team("t1") },
    });
    updateTeamCache(cache, { __typename: "Team", id: "t2", name: "t2", users, invited }, "me");
    updateTeamCache(cache, { id: "t2", name: "t2", users, invited }, "me");
    expect([
      listIds(cache, "getTeams"),
      (cache.extract().ROOT_QUERY?.getTeam as { __ref: string }).__ref,
    ]).toEqual([teams, `Team:${current}`]);
  });

  it.each([
    ["the user as id", { users: ["me"] }, "me", { active: true, member: true }],
    [
      "the user as record among the invited",
      { invited: [{ id: "me" }] },
      "me",
      { active: false, member: true },
    ],
    ["no member lists", { name: "x" }, "me", null],
    ["no current user", { users: ["me"] }, undefined, null],
  ])("reads membership from %s", (_, input, user, expected) => {
    expect(teamMembership(input, user)).toEqual(expected);
  });

  it("leaves the team list alone when membership is unknown", () => {
    seedList(cache, "getTeams", {}, [team("t1")], TEAM);
    updateTeamCache(cache, { id: "t2", name: "renamed" }, "me");
    updateTeamCache(cache, { id: "t1", name: "renamed" }, "me");
    expect(listIds(cache, "getTeams")).toEqual(["t1"]);
    expect(entity(cache, "Team", "t1")?.name).toBe("renamed");
  });
});

describe("chat state helpers", () => {
  it("marks the first chat named as read now", () => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date("2026-03-01T08:00:00.000Z"));
    seedRecord(
      cache,
      { __typename: "Task", id: "t1", name: "t", unread: 4, lastMessage: null, updated: null },
      CHAT,
    );
    seedRecord(
      cache,
      { __typename: "Project", id: "p1", name: "p", unread: 2, lastMessage: null, updated: null },
      CHAT,
    );
    updateLastViewedCache(cache, { task: "t1", project: "p1" });
    expect([entity(cache, "Task", "t1"), entity(cache, "Project", "p1")?.unread]).toEqual([
      expect.objectContaining({ unread: 0, updated: "2026-03-01T08:00:00.000Z" }),
      2,
    ]);
    vi.useRealTimers();
  });

  it("adds a reaction once and warns when the reaction names no message", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    seedRecord(
      cache,
      {
        __typename: "Message",
        id: "m1",
        body: "",
        type: "text",
        createdAt: null,
        author: null,
        privat: null,
        reactions: [],
      },
      MESSAGE,
    );
    const reaction = { id: "r1", emoji: "👍", message: "m1", user: { id: "u1" } };
    updateReactionCache(cache, reaction);
    updateReactionCache(cache, { ...reaction, message: { id: "m1" } });
    updateReactionCache(cache, { id: "r2", emoji: "x" });
    expect(entity(cache, "Message", "m1")?.reactions).toEqual([{ __ref: "Reaction:r1" }]);
    expect(entity(cache, "Reaction", "r1")).toMatchObject({
      emoji: "👍",
      message: { __ref: "Message:m1" },
    });
    expect(warn).toHaveBeenCalledWith(
      "updateReactionCache: Invalid reaction data - missing message",
    );
  });

  it("puts an AI message first in its conversation's lists and moves the conversation's time", () => {
    seedRecord(
      cache,
      { __typename: "ConversationAi", id: "a1", name: "x", lastMessage: null },
      "id name lastMessage",
    );
    seedList(cache, "getAiMessages", { aiconversation: "a1" }, [], "id body");
    seedList(cache, "getAiMessages", { aiconversation: "a2" }, [], "id body");
    const message = { id: "x1", body: "hi", type: "user", createdAt: "2026-02-02T00:00:00.000Z" };
    updateMessageAICache(cache, message, "a1");
    updateMessageAICache(cache, message, "a1");
    expect([
      listIds(cache, "getAiMessages", { aiconversation: "a1" }),
      listIds(cache, "getAiMessages", { aiconversation: "a2" }),
      entity(cache, "ConversationAi", "a1")?.lastMessage,
    ]).toEqual([["x1"], [], "2026-02-02T00:00:00.000Z"]);
  });
});
