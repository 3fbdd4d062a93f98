import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, firstError } from "./helpers/client.js";
import { count, sql, value } from "./helpers/db.js";
import {
  DEL_MESSAGE,
  DEL_REACTION,
  GET_MESSAGES,
  GET_PRIVATS,
  INITIATE_MEETINGROOM,
  SET_MESSAGE,
  SET_REACTION,
  lookUpChatIds,
  type ChatIds,
} from "./helpers/chats.js";
import { signInAll, startTestService, type TestService } from "./helpers/service.js";

type Caller = "anonymous" | "demo" | "alex" | "sam" | "robin";

interface Message {
  id: string;
  body: string;
  type: string;
  createdAt: string;
  author: { id: string };
  entities: { id: string; label: string; start: number; end: number }[];
  reactions: { id: string; emoji: string; user: { id: string } }[];
  parent: { id: string; body: string; author: { firstname: string } } | null;
  replies: { id: string }[];
  file: { id: string; name: string } | null;
  [scope: string]: unknown;
}

interface Privat {
  id: string;
  name: string;
  unread: number;
  lastMessage: string | null;
}

let service: TestService;
let ids: ChatIds;
let clients: Record<Caller, TestClient>;
const as = (caller: Caller) => clients[caller];

function body(text: string): string {
  return JSON.stringify([{ id: "b", type: "paragraph", content: [{ type: "text", text }] }]);
}

async function send(caller: Caller, variables: Record<string, unknown>): Promise<Message> {
  const answer = await as(caller).gql<{ setMessage: Message }>(SET_MESSAGE, variables);
  expect(answer.errors).toBeUndefined();
  return answer.data!.setMessage;
}

async function page(caller: Caller, variables: Record<string, unknown>): Promise<Message[]> {
  const answer = await as(caller).gql<{ getMessages: Message[] }>(GET_MESSAGES, variables);
  expect(answer.errors).toBeUndefined();
  return answer.data!.getMessages;
}

async function privatOf(caller: Caller, id: string): Promise<Privat> {
  const answer = await as(caller).gql<{ getPrivats: Privat[] }>(GET_PRIVATS);
  return answer.data!.getPrivats.find((privat) => privat.id === id)!;
}

beforeAll(async () => {
  service = await startTestService({ file: true });
  ids = await lookUpChatIds(service);
  clients = {
    anonymous: new TestClient(service.api),
    ...(await signInAll(service.api, ["demo", "alex", "sam", "robin"])),
  };
});
afterAll(() => service.close());

describe("sending a message", () => {
  it.each([
    ["a private chat", "privat", "demoAlex"],
    ["a space", "project", "web"],
    ["a task", "task", "webTask"],
    ["a meeting room", "meetingroom", "standup"],
  ])("writes it to %s and reads it back first in that chat", async (_what, scope, key) => {
    const entities = [{ type: "user", idMention: ids.alexUser, label: "Alex", start: 0, end: 6 }];
    const message = await send("demo", {
      body: body("@Alex hello"),
      [scope]: ids[key],
      entities,
    });
    expect(message).toMatchObject({
      id: expect.stringMatching(/^[0-9a-f]{24}$/),
      body: body("@Alex hello"),
      type: "text",
      author: { id: ids.demoUser, firstname: "Demo", lastname: "User" },
      [scope]: expect.objectContaining({ id: ids[key] }),
      entities: [{ ...entities[0], id: expect.any(String) }],
      reactions: [],
      replies: [],
      parent: null,
      file: null,
    });
    const others = ["privat", "project", "task", "meetingroom"].filter((kind) => kind !== scope);
    for (const kind of others) expect(message[kind]).toBeNull();
    const [newest] = await page("demo", { [scope]: ids[key] });
    expect(newest).toEqual(message);
  });

  it("shows the space's and the task's name, logo and colour on their messages", async () => {
    const inSpace = await send("demo", { body: "face", project: ids.web });
    expect(inSpace.project).toEqual({
      id: ids.web,
      name: "Website Relaunch",
      logo: null,
      color: "#4F46E5",
    });
    const inTask = await send("demo", { body: "face", task: ids.webTask });
    expect(inTask.task).toMatchObject({ id: ids.webTask, name: expect.any(String) });
  });

  it("keeps a client-chosen id and refuses it a second time", async () => {
    const id = "cm4x7k2p10000message00001";
    expect((await send("demo", { id, body: "first", project: ids.web })).id).toBe(id);
    const again = await as("demo").gql(SET_MESSAGE, { id, body: "again", project: ids.web });
    expect(firstError(again)).toBe("A record with this id already exists");
    expect((await page("demo", { project: ids.web })).find((m) => m.id === id)?.body).toBe("first");
  });

  it("lists messages sent within the same millisecond in the order they were written", async () => {
    const sent = await Promise.all(
      ["one", "two", "three"].map((text) => send("demo", { body: text, project: ids.marketing })),
    );
    const listed = (await page("demo", { project: ids.marketing })).slice(0, 3).reverse();
    expect(new Set(listed.map((m) => m.createdAt)).size).toBe(3);
    expect(listed.map((m) => m.id).sort()).toEqual(sent.map((m) => m.id).sort());
    expect([...listed].sort((a, b) => a.createdAt.localeCompare(b.createdAt))).toEqual(listed);
  });

  it("attaches a file the sender can see, and replies in a thread", async () => {
    const withFile = await send("demo", {
      type: "file",
      body: "📁 Shared a File",
      file: ids.webFile,
      project: ids.web,
    });
    expect(withFile.file).toMatchObject({ id: ids.webFile, name: "navigation-mockup.png" });

    const reply = await send("alex", { body: "Nice", project: ids.web, parentId: withFile.id });
    expect(reply.parent).toMatchObject({
      id: withFile.id,
      body: "📁 Shared a File",
      author: { firstname: "Demo" },
    });
    const [, root] = await page("alex", { project: ids.web });
    expect(root.replies.map((r) => r.id)).toEqual([reply.id]);
  });
});

describe("what the chat records show", () => {
  it("moves a private chat's last message and counts it unread for the other member only", async () => {
    const [demoBefore, alexBefore] = [
      await privatOf("demo", ids.demoAlex),
      await privatOf("alex", ids.demoAlex),
    ];
    const sent = await send("alex", { body: "Are you there?", privat: ids.demoAlex });
    const forDemo = await privatOf("demo", ids.demoAlex);
    const forAlex = await privatOf("alex", ids.demoAlex);
    expect(forDemo).toMatchObject({ lastMessage: sent.createdAt, unread: demoBefore.unread + 1 });
    expect(forAlex).toMatchObject({ lastMessage: sent.createdAt, unread: alexBefore.unread });
    // Named after the other person, as each side sees it.
    expect(forDemo.name).toBe("Alex Rivera");
    expect(forAlex.name).toBe("Demo User");
  });

  it("moves a space's last message and raises its unread count for the other members", async () => {
    const spaces = async (caller: Caller) => {
      const answer = await as(caller).gql<{
        getProjects: { id: string; unread: number; lastMessage: string }[];
      }>("query { getProjects { id unread lastMessage } }");
      return answer.data!.getProjects.find((space) => space.id === ids.web)!;
    };
    const [alexBefore, demoBefore] = [await spaces("alex"), await spaces("demo")];
    const sent = await send("demo", { body: "Standup moved to 10:00", project: ids.web });
    expect(await spaces("alex")).toMatchObject({
      lastMessage: sent.createdAt,
      unread: alexBefore.unread + 1,
    });
    expect((await spaces("demo")).unread).toBe(demoBefore.unread);
  });
});

describe("marking a chat read", () => {
  const LAST_VIEWED = `mutation LastViewed($project: ID, $privat: ID, $task: ID, $meetingroom: ID) {
    lastViewed(project: $project, privat: $privat, task: $task, meetingroom: $meetingroom)
  }`;
  const unreadIn = async (caller: Caller, list: string, id: string) => {
    const answer = await as(caller).gql<Record<string, { id: string; unread: number }[]>>(
      `query { ${list} { id unread } }`,
    );
    return answer.data![list].find((chat) => chat.id === id)!.unread;
  };

  it.each([
    ["a private chat", "privat", "demoAlex", "getPrivats"],
    ["a space", "project", "web", "getProjects"],
    ["a meeting room", "meetingroom", "standup", "getMeetingrooms"],
  ])("clears the caller's unread count of %s, and only theirs", async (_what, scope, key, list) => {
    await send("alex", { body: "unread", [scope]: ids[key] });
    expect(await unreadIn("demo", list, ids[key])).toBeGreaterThan(0);
    const alexBefore = await unreadIn("alex", list, ids[key]);

    const answer = await as("demo").gql(LAST_VIEWED, { [scope]: ids[key] });
    expect(answer.data).toEqual({ lastViewed: true });
    expect(await unreadIn("demo", list, ids[key])).toBe(0);
    expect(await unreadIn("alex", list, ids[key])).toBe(alexBefore);
  });

  it("keeps the time a task's chat was read, and refuses a chat the caller may not see", async () => {
    await as("demo").gql(LAST_VIEWED, { task: ids.webTask });
    const read = await value(
      service.inspect(),
      sql`SELECT updated FROM task_reads WHERE task_id = ${ids.webTask} AND user_id = ${ids.demoUser}`,
    );
    expect(read).toEqual(expect.any(String));
    expect(firstError(await as("sam").gql(LAST_VIEWED, { project: ids.marketing }))).toBe(
      "Project not found",
    );
  });
});

describe("paging a chat", () => {
  it("answers 20 newest first, then the older ones from the offset given as first", async () => {
    const sent: string[] = [];
    for (let i = 0; i < 25; i++) {
      sent.push((await send("demo", { body: `note ${i}`, project: ids.demoPersonal })).id);
    }
    const first = await page("demo", { project: ids.demoPersonal });
    const second = await page("demo", { project: ids.demoPersonal, first: 20 });
    expect(first.map((m) => m.id)).toEqual(sent.slice(5).reverse());
    expect(second.map((m) => m.id)).toEqual(sent.slice(0, 5).reverse());
    expect(await page("demo", { project: ids.demoPersonal, first: 40 })).toEqual([]);
  });
});

describe("editing, deleting and reacting", () => {
  it("replaces the text of one's own message and keeps its mentions", async () => {
    const entities = [{ type: "user", idMention: ids.alexUser, label: "Alex", start: 0, end: 6 }];
    const sent = await send("demo", { body: "@Alex helo", project: ids.web, entities });
    const EDI = `mutation EdiMessage($id: ID!, $body: String) { ediMessage(id: $id, body: $body) { id body entities { idMention } } }`;
    const edited = await as("demo").gql(EDI, { id: sent.id, body: "@Alex hello" });
    expect(edited.data?.ediMessage).toEqual({
      id: sent.id,
      body: "@Alex hello",
      entities: [{ idMention: ids.alexUser }],
    });
    const refusals: [Caller, string, string][] = [
      ["alex", "@Alex hi", "You can only edit your own messages"],
      ["robin", "@Alex hi", "Message not found"],
      ["demo", " ", "Message cannot be empty"],
    ];
    for (const [caller, text, error] of refusals) {
      expect(firstError(await as(caller).gql(EDI, { id: sent.id, body: text }))).toBe(error);
    }
    const [listed] = await page("demo", { project: ids.web });
    expect(listed.body).toBe("@Alex hello");
  });

  it("deletes one's own message for good and moves the private chat back to the one before", async () => {
    const earlier = await send("demo", { body: "kept", privat: ids.demoAlex });
    const gone = await send("demo", {
      body: "oops",
      privat: ids.demoAlex,
      entities: [{ type: "user", idMention: ids.alexUser, label: "Alex", start: 0, end: 6 }],
    });
    await as("alex").gql(SET_REACTION, { messageId: gone.id, emoji: "👍" });

    const answer = await as("demo").gql<{ delMessage: Message }>(DEL_MESSAGE, { id: gone.id });
    expect(answer.errors).toBeUndefined();
    expect(answer.data!.delMessage).toMatchObject({ id: gone.id, body: "", reactions: [] });

    expect((await page("alex", { privat: ids.demoAlex })).map((m) => m.id)).not.toContain(gone.id);
    expect((await privatOf("alex", ids.demoAlex)).lastMessage).toBe(earlier.createdAt);
    const db = service.inspect();
    expect(await value(db, sql`SELECT body FROM messages WHERE id = ${gone.id}`)).toBe("");
    for (const table of ["message_entities", "reactions"]) {
      const left = sql`SELECT COUNT(*) FROM ${sql.table(table)} WHERE message_id = ${gone.id}`;
      expect(await count(db, left)).toBe(0);
    }
  });

  it("adds a reaction once per emoji, shows it on the message and removes it", async () => {
    const message = await send("demo", { body: "Shipped!", project: ids.web });
    const add = () =>
      as("alex").gql<{ setReaction: { id: string } }>(SET_REACTION, {
        messageId: message.id,
        emoji: "🎉",
      });
    const first = await add();
    expect(first.data?.setReaction).toMatchObject({ emoji: "🎉", user: { id: ids.alexUser } });
    expect((await add()).data?.setReaction.id).toBe(first.data?.setReaction.id);
    const listed = async () =>
      (await page("demo", { project: ids.web })).find((m) => m.id === message.id)!.reactions;
    expect(await listed()).toEqual([
      expect.objectContaining({
        emoji: "🎉",
        user: expect.objectContaining({ firstname: "Alex" }),
      }),
    ]);

    const removed = await as("alex").gql(DEL_REACTION, { id: first.data!.setReaction.id });
    expect(removed.data).toEqual({ delReaction: { id: first.data!.setReaction.id } });
    expect(await listed()).toEqual([]);
  });
});

describe("meeting rooms", () => {
  it("opens a room in the team of the space, named after its author, for the whole team", async () => {
    const id = "cm4x7k2p10000meetingroom1";
    const answer = await as("alex").gql(INITIATE_MEETINGROOM, { id, project: ids.web });
    expect(answer.errors).toBeUndefined();
    expect(answer.data?.initiateMeetingroom).toMatchObject({
      id,
      name: "Meeting with Alex",
      author: { id: ids.alexUser, firstname: "Alex" },
      lastMessage: null,
      unread: 0,
    });
    const rooms = async (caller: Caller) =>
      JSON.stringify((await as(caller).gql("query { getMeetingrooms { id } }")).data);
    expect(await rooms("sam")).toContain(id);
    expect(await rooms("robin")).not.toContain(id);
    await send("sam", { body: "joining", meetingroom: id });

    const again = await as("alex").gql(INITIATE_MEETINGROOM, { id, project: ids.web });
    expect(firstError(again)).toBe("A record with this id already exists");
  });
});
