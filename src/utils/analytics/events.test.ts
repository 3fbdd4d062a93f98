import { afterEach, describe, expect, it, vi } from "vitest";
import { EVENT_NAMES, EVENT_PROPERTIES, eventMetadata, type EventName } from "./events";
import { experiments } from "./experiments";
import { track } from "./track";

describe("event names", () => {
  it("are unique snake-case names, each with an allow-list", () => {
    expect(new Set(EVENT_NAMES).size).toBe(EVENT_NAMES.length);
    for (const name of EVENT_NAMES) {
      expect(name).toMatch(/^[a-z]+(_[a-z]+)+$/);
      expect(Array.isArray(EVENT_PROPERTIES[name])).toBe(true);
    }
  });

  it("never allow a secret or content field on any event", () => {
    const forbidden = ["body", "password", "token", "logo", "cover", "entities", "text", "message"];
    for (const name of EVENT_NAMES) {
      expect(EVENT_PROPERTIES[name].filter((key) => forbidden.includes(key))).toEqual([]);
    }
  });
});

describe("event reports carry only allowed properties", () => {
  it.each<[EventName, Record<string, unknown>, Record<string, string>]>([
    [
      "chat_message_sent",
      {
        id: "m1",
        body: '[{"type":"paragraph","content":"secret plans"}]',
        entities: [{ user: "u2", offset: 0 }],
        privat: "p1",
        type: "text",
        isThread: false,
      },
      { id: "m1", privat: "p1", type: "text", isThread: "false" },
    ],
    [
      "team_user_added",
      { teamId: "t1", email: "invitee@example.com", text: "Join us", type: "email" },
      { teamId: "t1", type: "email" },
    ],
    [
      "event_created",
      { id: "e1", title: "1:1", guests: ["guest@example.com"], invited: ["u2"], type: "meeting" },
      { id: "e1", type: "meeting" },
    ],
    ["auth_password_updated", { email: "a@b.c", token: "reset-token", password: "hunter2" }, {}],
    ["user_device_token_updated", { token: "fcm-token" }, {}],
    [
      "space_created",
      {
        name: "Plans",
        logo: "data:image/png;base64,AAAA",
        newusers: [{ email: "x@y.z" }],
        color: "#f00",
      },
      { color: "#f00" },
    ],
    [
      "ai_message_sent",
      { type: "doc", action: "summarise", message: "the whole doc text" },
      { type: "doc", action: "summarise" },
    ],
    [
      "doc_updated",
      { wall: "w1", description: "[long blocks]", title: "T" },
      { wall: "w1", description: "true" },
    ],
    [
      "user_profile_updated",
      { fields: ["firstname", "lastname"] },
      { fields: "firstname,lastname" },
    ],
    ["search_results", { query: "plan", results: 3 }, { query: "plan", results: "3" }],
    ["task_created", { id: "t1", length: { start: 1 }, yjsState: new Uint8Array(2) }, { id: "t1" }],
  ])("%s", (name, properties, expected) => {
    expect(eventMetadata(name, properties, "/p/tasks")).toEqual({ ...expected, path: "/p/tasks" });
  });
});

describe("track in a build without an experiments key", () => {
  afterEach(() => vi.useRealTimers());

  it("sends nothing and loads nothing", () => {
    vi.useFakeTimers();
    const log = vi.spyOn(experiments, "logEvent");
    track("task_created", { id: "t1" });
    vi.runAllTimers();
    expect(log).not.toHaveBeenCalled();
    expect(document.querySelectorAll("script")).toHaveLength(0);
  });
});
