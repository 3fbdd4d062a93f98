import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError } from "./helpers/client.js";
import { count, sql } from "./helpers/db.js";
import {
  DEL_MESSAGE,
  DEL_REACTION,
  GET_MESSAGES,
  INITIATE_MEETINGROOM,
  SET_MESSAGE,
  SET_REACTION,
  lookUpChatIds,
  type ChatIds,
} from "./helpers/chats.js";
import { signInAll, startTestService, type TestService } from "./helpers/service.js";

// Chat operations as callers who may not use the chat: another team's user, a
// teammate outside the space or private chat, a member of two teams working in
// the other one. A refusal reads like a record that does not exist.

type Caller = "anonymous" | "demo" | "alex" | "sam" | "robin";

const ONE_CHAT = "Exactly one of privat, project, task or meetingroom is needed";

let service: TestService;
let ids: ChatIds;
let clients: Record<Caller, TestClient>;
const as = (caller: Caller) => clients[caller];

beforeAll(async () => {
  service = await startTestService({ file: true });
  ids = await lookUpChatIds(service);
  clients = {
    anonymous: new TestClient(service.api),
    ...(await signInAll(service.api, ["demo", "alex", "sam", "robin"])),
  };
});
afterAll(() => service.close());

describe("refusals", () => {
  type Vars = Record<string, string | number>;
  // "@key" stands for the seeded id of that key.
  const resolve = (vars: Vars) =>
    Object.fromEntries(
      Object.entries(vars).map(([k, v]) => [
        k,
        typeof v === "string" && v.startsWith("@") ? ids[v.slice(1)] : v,
      ]),
    );
  const x = { body: "x" };

  const sending: [string, Caller, Vars, string][] = [
    ["without a session", "anonymous", { ...x, project: "@web" }, "No access token"],
    ["to another team's space", "robin", { ...x, project: "@web" }, "Project not found"],
    [
      "to a space the caller is not in",
      "sam",
      { ...x, project: "@marketing" },
      "Project not found",
    ],
    [
      "to a task of a space the caller is not in",
      "sam",
      { ...x, task: "@marketingTask" },
      "Task not found",
    ],
    ["to another team's task", "robin", { ...x, task: "@webTask" }, "Task not found"],
    ["to a private chat of others", "sam", { ...x, privat: "@demoAlex" }, "Privat not found"],
    [
      "to another team's meeting room",
      "robin",
      { ...x, meetingroom: "@standup" },
      "Meetingroom not found",
    ],
    [
      "to one's chat in a team one is not working in",
      "sam",
      { ...x, privat: "@samRobin" },
      "Privat not found",
    ],
    ["to two chats at once", "demo", { ...x, project: "@web", privat: "@demoAlex" }, ONE_CHAT],
    ["to no chat", "demo", x, ONE_CHAT],
    [
      "as a forged activity entry",
      "demo",
      { ...x, type: "Activity", project: "@web" },
      "Invalid message type",
    ],
    ["with an empty body", "demo", { body: "  ", project: "@web" }, "Message cannot be empty"],
    [
      "with a file of a private chat the caller is not in",
      "sam",
      { ...x, file: "@privatFile", project: "@web" },
      "File not found",
    ],
    [
      "with a file of another team",
      "sam",
      { ...x, file: "@northwindFile", project: "@web" },
      "File not found",
    ],
    [
      "as a reply to a message of another chat",
      "demo",
      { ...x, project: "@web", parentId: "@marketingMessage" },
      "Message not found",
    ],
  ];

  it.each(sending)("refuses a message %s", async (_what, caller, vars, error) => {
    const answer = await as(caller).gql(SET_MESSAGE, resolve(vars));
    expect(firstError(answer)).toBe(error);
    expect(answer.data?.setMessage ?? null).toBeNull();
  });

  const others: [string, Caller, string, Vars, string][] = [
    [
      "reading another team's private chat",
      "robin",
      GET_MESSAGES,
      { privat: "@demoAlex" },
      "Privat not found",
    ],
    [
      "reading a space the caller is not in",
      "sam",
      GET_MESSAGES,
      { project: "@marketing" },
      "Project not found",
    ],
    [
      "reading another team's room",
      "demo",
      GET_MESSAGES,
      { meetingroom: "@northwindRoom" },
      "Meetingroom not found",
    ],
    [
      "a negative page offset",
      "demo",
      GET_MESSAGES,
      { project: "@web", first: -20 },
      "Invalid page",
    ],
    [
      "deleting someone else's message",
      "alex",
      DEL_MESSAGE,
      { id: "@webMessage" },
      "You can only delete your own messages",
    ],
    [
      "deleting a message of another team",
      "robin",
      DEL_MESSAGE,
      { id: "@webMessage" },
      "Message not found",
    ],
    [
      "reacting in another team",
      "robin",
      SET_REACTION,
      { messageId: "@webMessage", emoji: "👍" },
      "Message not found",
    ],
    [
      "reacting in a space the caller is not in",
      "sam",
      SET_REACTION,
      { messageId: "@marketingMessage", emoji: "👍" },
      "Message not found",
    ],
    [
      "a reaction that is no emoji",
      "demo",
      SET_REACTION,
      { messageId: "@webMessage", emoji: "x".repeat(100) },
      "Invalid emoji",
    ],
    [
      "a room in another team's space",
      "robin",
      INITIATE_MEETINGROOM,
      { id: "cm4x7k2p10000meetingroom2", project: "@web" },
      "Project not found",
    ],
  ];

  it.each(others)("refuses %s", async (_what, caller, query, vars, error) => {
    const answer = await as(caller).gql(query, resolve(vars));
    expect(firstError(answer)).toBe(error);
    expect(Object.values(answer.data ?? {}).every((value) => value === null)).toBe(true);
  });

  it("writes nothing when a message is refused", async () => {
    const written = await count(
      service.inspect(),
      sql`SELECT COUNT(*) FROM messages WHERE body = 'x'`,
    );
    expect(written).toBe(0);
  });

  it("refuses removing someone else's reaction, and another team's", async () => {
    const added = await as("demo").gql<{ setReaction: { id: string } }>(SET_REACTION, {
      messageId: ids.webMessage,
      emoji: "👀",
    });
    const id = added.data!.setReaction.id;
    expect(firstError(await as("alex").gql(DEL_REACTION, { id }))).toBe(
      "You can only remove your own reactions",
    );
    expect(firstError(await as("robin").gql(DEL_REACTION, { id }))).toBe("Reaction not found");
    const left = await count(
      service.inspect(),
      sql`SELECT COUNT(*) FROM reactions WHERE id = ${id}`,
    );
    expect(left).toBe(1);
  });
});
