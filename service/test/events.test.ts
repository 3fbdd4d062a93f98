import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { nextStatuses, type ListChanges } from "../src/domain/events/event-writes.js";
import type { EventStatus } from "../src/domain/events/records.js";
import { TestClient, firstError } from "./helpers/client.js";
import { sql, value } from "./helpers/db.js";
import { EDI_EVENT, EVENT_DATA, SET_EVENT } from "./helpers/place-documents.js";
import { seededPlaces, type SeededPlaces } from "./helpers/seeded-places.js";
import { EMAILS, signInAll, startTestService, type TestService } from "./helpers/service.js";

describe("answers after an edit", () => {
  const current = new Map<string, EventStatus>([
    ["author", "accepted"],
    ["a", "invited"],
    ["b", "rejected"],
  ]);
  it.each<[string, ListChanges, Record<string, EventStatus>]>([
    [
      "accepting moves the user out of the invited list",
      { invited: [], accepted: ["author", "a"] },
      { author: "accepted", a: "accepted", b: "rejected" },
    ],
    [
      "an accept that resends the rejected list unchanged still accepts",
      { invited: ["a"], accepted: ["author", "b"], rejected: ["b"] },
      { author: "accepted", a: "invited", b: "accepted" },
    ],
    [
      "leaving removes the user from every list",
      { invited: [], accepted: ["author"], rejected: [] },
      { author: "accepted" },
    ],
    [
      "lists not given keep their members",
      { invited: ["a", "c"] },
      { author: "accepted", a: "invited", b: "rejected", c: "invited" },
    ],
    [
      "accepting twice adds nobody twice",
      { accepted: ["author", "author"] },
      { author: "accepted", a: "invited", b: "rejected" },
    ],
  ])("%s", (_what, lists, expected) => {
    expect(Object.fromEntries(nextStatuses(current, lists))).toEqual(expected);
  });
});

let service: TestService;
let ids: SeededPlaces;
let as: Record<"demo" | "alex" | "sam" | "robin", TestClient>;

beforeAll(async () => {
  service = await startTestService({ file: true });
  ids = await seededPlaces(service.inspect());
  as = await signInAll(service.api, ["demo", "alex", "sam", "robin"]);
});
afterAll(() => service.close());

interface EventAnswer {
  id: string;
  title: string;
  recurring: string;
  usersInvited: { id: string }[];
  usersAccepted: { id: string }[];
  usersRejected: { id: string }[];
  [field: string]: unknown;
}

const START = "2027-03-01T09:00:00.000Z";
const END = "2027-03-01T10:00:00.000Z";
const newEvent = (overrides: Record<string, unknown> = {}) => ({
  title: "Kick-off",
  description: "",
  startDate: START,
  endDate: END,
  type: "Event",
  recurring: "",
  ...overrides,
});

async function create(overrides: Record<string, unknown> = {}): Promise<EventAnswer> {
  const answer = await as.demo.gql(
    SET_EVENT,
    newEvent({ invited: [ids.alexUser, ids.samUser], ...overrides }),
  );
  expect(answer.errors).toBeUndefined();
  return answer.data?.setEvent as EventAnswer;
}

const idsOf = (users: { id: string }[]) => users.map((user) => user.id).sort();

async function edit(caller: keyof typeof as, variables: Record<string, unknown>) {
  return as[caller].gql<{ ediEvent: EventAnswer }>(EDI_EVENT, variables);
}

describe("creating an event", () => {
  it("stores what the dialog sends; the author takes part as accepted, the guests stay out of the user lists", async () => {
    const id = "cm4x7k2p10000places0evt01";
    const event = await create({
      id,
      type: "Meeting",
      meeting: ids.standup,
      guests: ["guest@example.com"],
      description: "Agenda",
    });
    expect(event).toMatchObject({
      id,
      title: "Kick-off",
      description: "Agenda",
      startDate: START,
      endDate: END,
      type: "Meeting",
      recurring: "",
      meet: { id: ids.standup },
      team: { id: ids.demoTeam },
      author: { id: ids.demoUser, firstname: "Demo" },
      usersRejected: [],
    });
    expect(idsOf(event.usersInvited)).toEqual([ids.alexUser, ids.samUser].sort());
    expect(event.usersAccepted).toEqual([
      expect.objectContaining({ id: ids.demoUser, email: EMAILS.demo }),
    ]);
  });

  it("keeps the author where the dialog put them, and takes a zero-length event", async () => {
    const event = await create({
      invited: [ids.demoUser, ids.alexUser],
      endDate: START,
      recurring: "Weekly",
    });
    expect(idsOf(event.usersInvited)).toEqual([ids.demoUser, ids.alexUser].sort());
    expect(event).toMatchObject({ usersAccepted: [], recurring: "Weekly", endDate: START });
  });

  it.each([
    ["an empty title", { title: " " }, "Event title cannot be empty"],
    [
      "an end before the start",
      { endDate: "2027-03-01T08:00:00.000Z" },
      "An event cannot end before it starts",
    ],
    ["an unknown repetition", { recurring: "Yearly" }, "Invalid repetition"],
    [
      "a guest that is not an address",
      { guests: ["not an address"] },
      "Invalid guest e-mail address",
    ],
    ["an invitee of another team", { invited: ["robinUser"] }, "User not found"],
    [
      "a meeting room that does not exist",
      { meeting: "0123456789abcdef01234567" },
      "Meetingroom not found",
    ],
  ])("refuses %s", async (_what, overrides, text) => {
    const invited = (overrides as { invited?: string[] }).invited?.map(
      (key) => ids[key as keyof SeededPlaces],
    );
    const answer = await as.demo.gql(
      SET_EVENT,
      newEvent({ ...overrides, ...(invited && { invited }) }),
    );
    expect(firstError(answer)).toBe(text);
  });

  it("refuses without a session", async () => {
    expect(firstError(await new TestClient(service.api).gql(SET_EVENT, newEvent()))).toBe(
      "No access token",
    );
  });
});

describe("editing an event", () => {
  it("lets the author change everything, and an accepted participant too", async () => {
    const event = await create();
    const byAuthor = await edit("demo", {
      id: event.id,
      title: "Kick-off v2",
      startDate: "2027-03-02T09:00:00.000Z",
      endDate: "2027-03-02T11:00:00.000Z",
      recurring: "Daily",
      meeting: ids.standup,
      accepted: [ids.demoUser, ids.alexUser],
      invited: [ids.samUser],
    });
    expect(byAuthor.data?.ediEvent).toMatchObject({
      title: "Kick-off v2",
      recurring: "Daily",
      meet: { id: ids.standup },
      endDate: "2027-03-02T11:00:00.000Z",
    });
    const byAlex = await edit("alex", { id: event.id, title: "Kick-off v3", meeting: null });
    expect(byAlex.data?.ediEvent).toMatchObject({
      title: "Kick-off v3",
      meet: null,
      recurring: "Daily",
    });
  });

  it("lets an invited user answer but not change the event or the others' answers", async () => {
    const event = await create();
    const answer = await edit("sam", {
      id: event.id,
      title: "Taken over",
      invited: [ids.alexUser],
      accepted: [ids.demoUser, ids.samUser],
      rejected: [ids.alexUser],
    });
    const after = answer.data!.ediEvent;
    expect(after.title).toBe("Kick-off");
    expect(idsOf(after.usersAccepted)).toEqual([ids.demoUser, ids.samUser].sort());
    expect(idsOf(after.usersInvited)).toEqual([ids.alexUser]);
    expect(after.usersRejected).toEqual([]);
  });

  it("lets a participant leave; the event stays for the others and is then out of the leaver's reach", async () => {
    const event = await create();
    const left = await edit("sam", {
      id: event.id,
      invited: [ids.alexUser],
      accepted: [ids.demoUser],
      rejected: [],
    });
    expect(idsOf(left.data!.ediEvent.usersInvited)).toEqual([ids.alexUser]);
    expect(firstError(await edit("sam", { id: event.id, accepted: [ids.samUser] }))).toBe(
      "Event not found",
    );
  });

  it.each([
    ["robin edits an event of the demo team", "robin" as const, (i: SeededPlaces) => i.planning],
    [
      "sam edits his other team's event while working in the demo team",
      "sam" as const,
      (i: SeededPlaces) => i.quarterly,
    ],
    ["sam edits a demo event he is not part of", "sam" as const, (i: SeededPlaces) => i.review],
  ])("refuses: %s", async (_what, caller, event) => {
    const answer = await edit(caller, { id: event(ids), title: "Mine" });
    expect(firstError(answer)).toBe("Event not found");
    const title = await value(
      service.inspect(),
      sql`SELECT title FROM events WHERE id = ${event(ids)}`,
    );
    expect(title).not.toBe("Mine");
  });

  it("keeps taking the lists back from the dialog after a participant left the team", async () => {
    const event = await create();
    const membership = (status: string) =>
      service
        .inspect()
        .updateTable("team_members")
        .set({ status })
        .where("team_id", "=", ids.demoTeam)
        .where("user_id", "=", ids.samUser)
        .execute();
    try {
      await membership("invited");
      const answer = await edit("demo", {
        id: event.id,
        title: "Still on",
        invited: [ids.alexUser, ids.samUser],
        accepted: [ids.demoUser],
      });
      expect(answer.errors).toBeUndefined();
      expect(answer.data?.ediEvent.title).toBe("Still on");
    } finally {
      await membership("active");
    }
  });

  it("refuses adding someone of another team", async () => {
    const event = await create();
    expect(firstError(await edit("demo", { id: event.id, invited: [ids.robinUser] }))).toBe(
      "User not found",
    );
  });
});

const GET_EVENTS = `query GetEvents($limit: Int, $offset: Int, $startDate: DateTime, $endDate: DateTime) {
  getEvents(limit: $limit, offset: $offset, startDate: $startDate, endDate: $endDate) { ${EVENT_DATA} }
}`;
const GET_EVENT = `query GetEvent($id: ID, $meet: ID) { getEvent(id: $id, meet: $meet) { ${EVENT_DATA} } }`;
const DEL_EVENT = `mutation DelEvent($id: ID!) { delEvent(id: $id) { id } }`;

describe("reading and deleting events", () => {
  const titles = async (caller: keyof typeof as, variables: Record<string, unknown> = {}) => {
    const answer = await as[caller].gql<{ getEvents: EventAnswer[] }>(GET_EVENTS, variables);
    expect(answer.errors).toBeUndefined();
    return answer.data!.getEvents.map((event) => event.title);
  };

  it("lists the current team's events the caller wrote or takes part in", async () => {
    const sam = await titles("sam");
    expect(sam).toContain("Sprint planning");
    expect(sam).not.toContain("Design review");
    expect(sam).not.toContain("Quarterly review");
    expect(await titles("alex")).toEqual(
      expect.arrayContaining(["Sprint planning", "Design review"]),
    );
  });

  it("keeps a range to overlapping events and repeating ones started before its end", async () => {
    const later = await titles("demo", {
      startDate: "2030-01-01T00:00:00.000Z",
      endDate: "2030-01-31T00:00:00.000Z",
    });
    expect(later).toContain("Design review");
    expect(later).not.toContain("Sprint planning");
  });

  it("pages with limit and offset", async () => {
    const all = await titles("alex");
    const first = await titles("alex", { limit: 1, offset: 0 });
    const second = await titles("alex", { limit: 1, offset: 1 });
    expect([...first, ...second]).toEqual(all.slice(0, 2));
  });

  it("reads one event by id or by its meeting room, only for those it concerns", async () => {
    const byRoom = await as.alex.gql<{ getEvent: EventAnswer }>(GET_EVENT, { meet: ids.standup });
    expect(byRoom.data?.getEvent).toMatchObject({ meet: { id: ids.standup } });
    expect(firstError(await as.robin.gql(GET_EVENT, { id: ids.planning }))).toBe("Event not found");
    expect(firstError(await as.sam.gql(GET_EVENT, { id: ids.review }))).toBe("Event not found");
  });

  it("lets only the author delete", async () => {
    const event = await create();
    expect(firstError(await as.alex.gql(DEL_EVENT, { id: event.id }))).toBe(
      "Only the author can delete this event",
    );
    expect((await as.demo.gql(DEL_EVENT, { id: event.id })).data).toEqual({
      delEvent: { id: event.id },
    });
    expect(firstError(await as.alex.gql(GET_EVENT, { id: event.id }))).toBe("Event not found");
  });
});
