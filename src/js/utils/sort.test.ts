import { describe, expect, it } from "vitest";
import {
  sortByCreatedAt,
  sortByLastMessage,
  sortdocs,
  sortmessages,
  sorttaskposition,
} from "./sort";

const ids = (items: { id: string }[]) => items.map((item) => item.id);

describe("sort orders", () => {
  const messages = [
    { id: "old", createdAt: "2026-01-01T10:00:00Z" },
    { id: "none", createdAt: null },
    { id: "new", createdAt: "2026-03-01T10:00:00Z" },
    { id: "mid", createdAt: "2026-02-01T10:00:00.000Z" },
  ];

  it.each([
    ["sortmessages", sortmessages],
    ["sortByCreatedAt", sortByCreatedAt],
  ])("%s puts the newest first and undated last", (_, compare) => {
    expect(ids([...messages].sort(compare))).toEqual(["new", "mid", "old", "none"]);
  });

  it("sortByLastMessage puts the chat with the newest message first", () => {
    const chats = [
      { id: "quiet", lastMessage: "2025-12-31T23:59:59Z" },
      { id: "busy", lastMessage: "2026-03-18T09:00:00Z" },
      { id: "never" },
    ];
    expect(ids([...chats].sort(sortByLastMessage))).toEqual(["busy", "quiet", "never"]);
  });

  it("sortdocs puts the doc changed longest ago first", () => {
    const docs = [
      { id: "fresh", updatedAt: "2026-03-18T09:00:00Z" },
      { id: "stale", updatedAt: "2025-01-01T09:00:00Z" },
    ];
    expect(ids([...docs].sort(sortdocs))).toEqual(["stale", "fresh"]);
  });

  it("sorttaskposition follows the state column order, tasks without a state last", () => {
    const tasks = [
      { id: "done", stateProject: { position: 3 } },
      { id: "loose", stateProject: null },
      { id: "todo", stateProject: { position: 1 } },
      { id: "doing", stateProject: { position: 2 } },
    ];
    expect(ids([...tasks].sort(sorttaskposition))).toEqual(["todo", "doing", "done", "loose"]);
  });
});
