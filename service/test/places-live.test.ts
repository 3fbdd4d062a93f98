import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { signedIn, type TestClient } from "./helpers/client.js";
import { sql, value } from "./helpers/db.js";
import {
  EDI_EVENT,
  EDI_FILE,
  SET_EVENT,
  SET_FILE,
  SET_FOLDER,
  SET_WORKSPACE,
  SUB_DOC,
  SUB_EVENT,
  SUB_FILE,
  SUB_FOLDER,
  pathIn,
} from "./helpers/place-documents.js";
import { seededPlaces, type SeededPlaces } from "./helpers/seeded-places.js";
import {
  DEMO_PASSWORD,
  EMAILS,
  signInAll,
  startTestService,
  type TestService,
} from "./helpers/service.js";
import { Sockets, subscribe, untilDelivered, type Events } from "./helpers/live.js";

// Who receives the live changes of folders, files, docs and events, and who
// must not. A subscriber that must not see a change is shown a later change
// it may see; what it received before that one is what it was sent.

type Result = {
  data?: Record<string, Record<string, unknown> | null>;
  errors?: { message: string }[];
};

let service: TestService;
let ids: SeededPlaces;
let sockets: Sockets;
let writer: TestClient;
/** Subscribers: demo's other tab, alex and sam (demo team), robin (the other team). */
let as: Record<"demoTab" | "alex" | "sam" | "robin", TestClient>;

beforeAll(async () => {
  service = await startTestService({ file: true });
  ids = await seededPlaces(service.inspect());
  sockets = new Sockets(service.api);
  writer = await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD);
  as = {
    demoTab: await signedIn(service.api, EMAILS.demo, DEMO_PASSWORD),
    ...(await signInAll(service.api, ["alex", "sam", "robin"])),
  };
});
afterAll(async () => {
  await sockets.closeAll();
  await service.close();
});

const named = (field: string, name: string) => (result: Result) => {
  const record = result.data?.[field];
  return record?.name === name || record?.title === name;
};
const namesIn = (field: string, sub: Events<Result>) =>
  sub.received.map((result) => result.data?.[field]?.name ?? result.data?.[field]?.title);

async function ok(answer: Promise<{ errors?: unknown; data?: Record<string, unknown> | null }>) {
  const settled = await answer;
  expect(settled.errors).toBeUndefined();
  return settled.data as Record<string, { id: string }>;
}

interface Topic {
  field: "subFile" | "subFolder" | "subDoc";
  query: string;
  /** Creates a record named `name` in a space of the given client's team. */
  create: (client: TestClient, name: string, space: string, team: string) => Promise<unknown>;
}

const TOPICS: Topic[] = [
  {
    field: "subFile",
    query: SUB_FILE,
    create: (client, name, space, team) =>
      ok(
        client.gql(SET_FILE, {
          name,
          code: crypto.randomUUID(),
          type: "text/plain",
          size: 10,
          location: pathIn(team, space),
          project: space,
        }),
      ),
  },
  {
    field: "subFolder",
    query: SUB_FOLDER,
    create: (client, name, space) =>
      ok(client.gql(SET_FOLDER, { name, project: space, type: "files" })),
  },
  {
    field: "subDoc",
    query: SUB_DOC,
    create: (client, name, space) => ok(client.gql(SET_WORKSPACE, { title: name, project: space })),
  },
];

describe.each(TOPICS)("$field", ({ field, query, create }) => {
  it("reaches the space's members and the writer's other tab, not a teammate outside the space nor another team", async () => {
    const team = { team: ids.demoTeam };
    const demoTab = subscribe<Result>(sockets.open(as.demoTab), query, team);
    const alex = subscribe<Result>(sockets.open(as.alex), query, team);
    const sam = subscribe<Result>(sockets.open(as.sam), query, team);
    const robin = subscribe<Result>(sockets.open(as.robin), query, { team: ids.northwindTeam });

    // Every subscription is live once it saw a change it may see.
    await untilDelivered(
      [demoTab, alex, sam].map((sub) => sub.until(named(field, `${field} warm-up`))),
      () => create(writer, `${field} warm-up`, ids.web, ids.demoTeam),
    );
    await untilDelivered([robin.until(named(field, `${field} robin warm-up`))], () =>
      create(as.robin, `${field} robin warm-up`, ids.ops, ids.northwindTeam),
    );

    await create(writer, `${field} marketing only`, ids.marketing, ids.demoTeam);
    await create(writer, `${field} for the whole space`, ids.web, ids.demoTeam);
    const last = named(field, `${field} for the whole space`);
    await Promise.all([demoTab, alex, sam].map((sub) => sub.until(last)));
    await create(as.robin, `${field} robin done`, ids.ops, ids.northwindTeam);
    await robin.until(named(field, `${field} robin done`));

    expect(namesIn(field, alex)).toContain(`${field} marketing only`);
    expect(namesIn(field, demoTab)).toContain(`${field} marketing only`);
    expect(namesIn(field, sam)).not.toContain(`${field} marketing only`);
    expect(namesIn(field, robin).filter((name) => !String(name).includes("robin"))).toEqual([]);
    for (const sub of [demoTab, alex, sam, robin]) sub.dispose();
  });

  it("refuses another team's changes with an error, never data", async () => {
    const robin = subscribe<Result>(sockets.open(as.robin), query, { team: ids.demoTeam });
    const result = await robin.until(() => true);
    expect(result.errors?.[0]?.message).toBe("Team not found");
    expect(result.data?.[field] ?? null).toBeNull();
  });
});

describe("a subscriber whose session can no longer be refreshed", () => {
  it("receives nothing more, while a live session of the same space does", async () => {
    const expiring = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    const gone = subscribe<Result>(sockets.open(expiring), SUB_FILE, { team: ids.demoTeam });
    const alex = subscribe<Result>(sockets.open(as.alex), SUB_FILE, { team: ids.demoTeam });
    await untilDelivered(
      [gone, alex].map((sub) => sub.until(named("subFile", "before expiry"))),
      () => TOPICS[0].create(writer, "before expiry", ids.web, ids.demoTeam),
    );
    expect((await expiring.post("/__test/expire-session?refresh=1")).status).toBe(200);
    await TOPICS[0].create(writer, "after expiry", ids.web, ids.demoTeam);
    await alex.until(named("subFile", "after expiry"));
    expect(namesIn("subFile", gone)).not.toContain("after expiry");
    gone.dispose();
    alex.dispose();
  });
});

describe("a file moved out of a subscriber's spaces", () => {
  it("is not sent to them after the move", async () => {
    const sam = subscribe<Result>(sockets.open(as.sam), SUB_FILE, { team: ids.demoTeam });
    await untilDelivered([sam.until(named("subFile", "moving"))], () =>
      TOPICS[0].create(writer, "moving", ids.web, ids.demoTeam),
    );
    const file = await value(service.inspect(), sql`SELECT id FROM files WHERE name = 'moving'`);
    await ok(writer.gql(EDI_FILE, { file, name: "moved away", project: ids.marketing }));
    await TOPICS[0].create(writer, "after the move", ids.web, ids.demoTeam);
    await sam.until(named("subFile", "after the move"));
    expect(namesIn("subFile", sam)).not.toContain("moved away");
    sam.dispose();
  });
});

describe("subEvent", () => {
  const START = "2027-04-01T09:00:00.000Z";
  const event = (client: TestClient, title: string, invited: string[]) =>
    ok(
      client.gql(SET_EVENT, {
        title,
        description: "",
        startDate: START,
        endDate: START,
        type: "Event",
        recurring: "",
        invited,
      }),
    );

  it("reaches the author's other tab and the invited, not the others nor the current team's outsiders", async () => {
    const demoTab = subscribe<Result>(sockets.open(as.demoTab), SUB_EVENT);
    const alex = subscribe<Result>(sockets.open(as.alex), SUB_EVENT);
    const sam = subscribe<Result>(sockets.open(as.sam), SUB_EVENT);
    const robin = subscribe<Result>(sockets.open(as.robin), SUB_EVENT);
    const title = (name: string) => named("subEvent", name);

    await untilDelivered(
      [demoTab, alex, sam].map((sub) => sub.until(title("everyone"))),
      () => event(writer, "everyone", [ids.alexUser, ids.samUser]),
    );
    await untilDelivered([robin.until(title("robin warm-up"))], () =>
      event(as.robin, "robin warm-up", []),
    );

    await event(writer, "alex only", [ids.alexUser]);
    // Sam is in Robin's team too, but works in the demo team now.
    await event(as.robin, "northwind with sam", [ids.samUser]);
    await event(writer, "sam too", [ids.samUser]);
    await Promise.all([demoTab, sam].map((sub) => sub.until(title("sam too"))));
    await alex.until(title("alex only"));
    await event(as.robin, "robin done", []);
    await robin.until(title("robin done"));

    expect(namesIn("subEvent", demoTab)).toContain("alex only");
    expect(namesIn("subEvent", sam)).not.toContain("alex only");
    expect(namesIn("subEvent", sam)).not.toContain("northwind with sam");
    expect(namesIn("subEvent", alex)).not.toContain("sam too");
    const robinOwn = ["robin warm-up", "northwind with sam", "robin done"];
    expect(namesIn("subEvent", robin).filter((name) => !robinOwn.includes(String(name)))).toEqual(
      [],
    );
    for (const sub of [demoTab, alex, sam, robin]) sub.dispose();
  });

  it("sends an answer to the author, and nothing more to someone who left", async () => {
    const created = await event(writer, "answered", [ids.alexUser, ids.samUser]);
    const id = created.setEvent.id;
    const demoTab = subscribe<Result>(sockets.open(as.demoTab), SUB_EVENT);
    const sam = subscribe<Result>(sockets.open(as.sam), SUB_EVENT);
    const accepted = (result: Result) =>
      result.data?.subEvent?.id === id &&
      (result.data.subEvent.usersAccepted as { id: string }[]).some((u) => u.id === ids.samUser);
    await untilDelivered([demoTab.until(accepted), sam.until(accepted)], () =>
      ok(as.sam.gql(EDI_EVENT, { id, invited: [ids.alexUser], accepted: [ids.samUser] })),
    );

    await ok(as.sam.gql(EDI_EVENT, { id, accepted: [ids.demoUser], rejected: [] }));
    await ok(writer.gql(EDI_EVENT, { id, title: "after sam left" }));
    await event(writer, "sam still invited here", [ids.samUser]);
    await sam.until(named("subEvent", "sam still invited here"));
    expect(namesIn("subEvent", sam)).not.toContain("after sam left");
    await demoTab.until(named("subEvent", "after sam left"));
    demoTab.dispose();
    sam.dispose();
  });
});
