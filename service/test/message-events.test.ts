import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, signedIn } from "./helpers/client.js";
import {
  MESSAGE_DATA,
  PRIVATS_DATA,
  REACTION_DATA,
  SET_MESSAGE,
  SET_REACTION,
  lookUpChatIds,
  type ChatIds,
} from "./helpers/chats.js";
import { Sockets, records, type Events } from "./helpers/live.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

// Who hears of a chat change. Negative checks wait for a later event that the
// same subscriber must get (a marker): events reach a socket in the order they
// were published, so anything wrongly delivered would already be there.

type Person = "demo" | "alex" | "sam" | "robin";
interface Item {
  id: string;
  [field: string]: unknown;
}

interface Feeds {
  message: Events<Item>;
  reaction: Events<Item>;
  privat: Events<Item>;
}

let service: TestService;
let ids: ChatIds;
const http = new Map<Person, TestClient>();
const feeds = new Map<Person | "demoElsewhere", Feeds>();
let sockets: Sockets;
const of = (who: Person | "demoElsewhere") => feeds.get(who)!;

async function send(who: Person, variables: Record<string, unknown>): Promise<Item> {
  const answer = await http.get(who)!.gql<{ setMessage: Item }>(SET_MESSAGE, {
    body: "event",
    ...variables,
  });
  expect(answer.errors).toBeUndefined();
  return answer.data!.setMessage;
}

async function react(who: Person, messageId: string, emoji = "👍"): Promise<Item> {
  const answer = await http
    .get(who)!
    .gql<{ setReaction: Item }>(SET_REACTION, { messageId, emoji });
  expect(answer.errors).toBeUndefined();
  return answer.data!.setReaction;
}

function subscribeAll(client: TestClient): Feeds {
  const socket = sockets.open(client);
  return {
    message: records(socket, `subscription SubMessage { subMessage { ${MESSAGE_DATA} } }`),
    reaction: records(socket, `subscription SubReaction { subReaction { ${REACTION_DATA} } }`),
    privat: records(socket, `subscription SubPrivat { subPrivat { ${PRIVATS_DATA} } }`),
  };
}

/** Pokes every chat until each subscription has heard something: they are live then. */
async function untilLive() {
  const all = [...feeds.values()].flatMap((f) => [f.message, f.reaction, f.privat]);
  const live = Promise.all(all.map((f) => f.until(() => true)));
  let done = false;
  void live.then(() => (done = true));
  for (let round = 0; round < 50 && !done; round++) {
    const inWeb = await send("demo", { project: ids.web });
    await react("demo", inWeb.id);
    await send("alex", { privat: ids.demoAlex });
    await send("sam", { privat: ids.samAlex });
    const inOps = await send("robin", { project: ids.ops });
    await react("robin", inOps.id);
    await send("robin", { privat: ids.samRobin });
    await Promise.race([live, new Promise((resolve) => setTimeout(resolve, 50))]);
  }
  await live;
}

/** Markers: a message each demo-team member hears, and one that Robin hears. */
async function markers() {
  const team = await send("demo", { project: ids.web, body: "marker" });
  const other = await send("robin", { project: ids.ops, body: "marker" });
  await Promise.all(
    (["demo", "alex", "sam"] as const).map((who) => of(who).message.until(byId(team.id))),
  );
  await of("robin").message.until(byId(other.id));
  return { team, other };
}

const byId = (id: string) => (record: Item) => record.id === id;

// Seeding, five sign-ins and waiting until every socket is live can outlast
// the default hook timeout on PostgreSQL.
beforeAll(async () => {
  service = await startTestService({ file: true });
  sockets = new Sockets(service.api);
  ids = await lookUpChatIds(service);
  for (const who of ["demo", "alex", "sam", "robin"] as const) {
    http.set(who, await signedIn(service.api, EMAILS[who], DEMO_PASSWORD));
    feeds.set(who, subscribeAll(http.get(who)!));
  }
  // The writer's other device: a second session of the same account.
  feeds.set("demoElsewhere", subscribeAll(await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD)));
  await untilLive();
});
afterAll(async () => {
  await sockets.closeAll();
  await service.close();
});

describe("subMessage", () => {
  it.each([
    ["a private chat", "privat", "demoAlex", ["alex"], ["sam", "robin"]],
    ["a space", "project", "marketing", ["alex"], ["sam", "robin"]],
    ["a task", "task", "webTask", ["alex", "sam"], ["robin"]],
    ["a meeting room", "meetingroom", "standup", ["alex", "sam"], ["robin"]],
  ] as const)(
    "tells of a message in %s its members and the writer's other sessions, nobody else",
    async (_what, scope, key, members, outsiders) => {
      const sent = await send("demo", { [scope]: ids[key], body: `in ${key}` });
      for (const who of [...members, "demo", "demoElsewhere"] as const) {
        const heard = await of(who).message.until(byId(sent.id));
        expect(heard).toMatchObject({ body: `in ${key}`, author: { id: ids.demoUser } });
      }
      await markers();
      for (const who of outsiders) expect(of(who).message.has(byId(sent.id))).toBe(false);
    },
  );

  it("does not tell a member of two teams about the team they are not working in", async () => {
    const { other } = await markers();
    expect(of("sam").message.has(byId(other.id))).toBe(false);
  });

  it("checks each event against the team the subscriber works in now", async () => {
    // Sam switches to Northwind elsewhere; the socket opened in the demo team follows.
    const elsewhere = new TestClient(service.api);
    const switched = await elsewhere.gql(
      "mutation($e: String!, $p: String, $s: ID) { login(email: $e, password: $p, project: $s) { token } }",
      { e: EMAILS.sam, p: DEMO_PASSWORD, s: ids.ops },
    );
    expect(switched.errors).toBeUndefined();
    try {
      const inWeb = await send("demo", { project: ids.web });
      const inOps = await send("robin", { project: ids.ops });
      await of("sam").message.until(byId(inOps.id));
      expect(of("sam").message.has(byId(inWeb.id))).toBe(false);
    } finally {
      await elsewhere.gql(
        "mutation($e: String!, $p: String, $s: ID) { login(email: $e, password: $p, project: $s) { token } }",
        { e: EMAILS.sam, p: DEMO_PASSWORD, s: ids.web },
      );
    }
  });
});

describe("subReaction", () => {
  it("tells of a reaction those who see the message, nobody else", async () => {
    const [message] = (
      await http
        .get("alex")!
        .gql<{ getMessages: Item[] }>("query($p: ID) { getMessages(project: $p) { id } }", {
          p: ids.marketing,
        })
    ).data!.getMessages;
    const reaction = await react("alex", message.id, "🚀");
    for (const who of ["demo", "alex", "demoElsewhere"] as const) {
      expect(await of(who).reaction.until(byId(reaction.id))).toMatchObject({
        emoji: "🚀",
        user: { id: ids.alexUser, firstname: "Alex" },
        message: { id: message.id },
      });
    }
    const inWeb = await send("demo", { project: ids.web });
    const teamMarker = await react("demo", inWeb.id, "✅");
    await of("sam").reaction.until(byId(teamMarker.id));
    const inOps = await send("robin", { project: ids.ops });
    await of("robin").reaction.until(byId((await react("robin", inOps.id, "✅")).id));
    for (const who of ["sam", "robin"] as const) {
      expect(of(who).reaction.has(byId(reaction.id))).toBe(false);
    }
  });
});

describe("subPrivat", () => {
  it("tells each member of a private chat how it looks to them after a new message", async () => {
    const before = of("demo").privat.received.length;
    const sent = await send("alex", { privat: ids.demoAlex, body: "ping" });
    const isNew = (record: Item) =>
      record.id === ids.demoAlex && record.lastMessage === sent.createdAt;
    const forDemo = await of("demo").privat.until(isNew);
    const forAlex = await of("alex").privat.until(isNew);
    expect(forDemo).toMatchObject({ name: "Alex Rivera", users: expect.any(Array) });
    expect(forDemo.unread).toBeGreaterThan(0);
    expect(forAlex.name).toBe("Demo User");
    expect(of("demo").privat.received.length).toBeGreaterThan(before);

    // Sam and Robin each hear of their own chat, and never of this one.
    const samChat = await send("sam", { privat: ids.samAlex });
    await of("sam").privat.until(
      (r) => r.id === ids.samAlex && r.lastMessage === samChat.createdAt,
    );
    const robinChat = await send("robin", { privat: ids.samRobin });
    await of("robin").privat.until(
      (r) => r.id === ids.samRobin && r.lastMessage === robinChat.createdAt,
    );
    for (const who of ["sam", "robin"] as const) {
      expect(of(who).privat.has((r) => r.id === ids.demoAlex)).toBe(false);
    }
    expect(of("demo").privat.has((r) => r.id === ids.samAlex || r.id === ids.samRobin)).toBe(false);
    // Sam is in the Northwind chat too, but works in the demo team.
    expect(of("sam").privat.has((r) => r.id === ids.samRobin)).toBe(false);
  });

  it("moves the last message back when the newest one is deleted", async () => {
    const kept = await send("demo", { privat: ids.demoAlex, body: "kept" });
    const gone = await send("demo", { privat: ids.demoAlex, body: "gone" });
    await of("alex").privat.until((r) => r.lastMessage === gone.createdAt);
    const after = of("alex").privat.received.length;
    await http.get("demo")!.gql("mutation($id: ID!) { delMessage(id: $id) { id } }", {
      id: gone.id,
    });
    const moved = await of("alex").privat.until((r) => r.id === ids.demoAlex, after);
    expect(moved.lastMessage).toBe(kept.createdAt);
  });
});

describe("subscribing", () => {
  it("refuses a session that expired before the subscription started", async () => {
    const client = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    const socket = sockets.open(client);
    const early = records<Item>(socket, "subscription { subPrivat { id } }");
    const heard = early.until(() => true);
    for (let round = 0; round < 50 && early.received.length === 0; round++) {
      await send("sam", { privat: ids.samAlex });
      await Promise.race([heard, new Promise((resolve) => setTimeout(resolve, 50))]);
    }
    await heard;
    await client.post("/__test/expire-session");
    const refused = records(socket, "subscription { subMessage { id } }");
    await refused.failure;
    expect(JSON.stringify(refused.errors)).toContain("Token expired or invalid");
  });
});
