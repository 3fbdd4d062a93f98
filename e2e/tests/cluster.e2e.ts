import { randomBytes } from "node:crypto";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser } from "../fixtures/browser";
import { signedInClient, startCluster, type RunningCluster } from "../fixtures/cluster";
import { DEMO_PASSWORD } from "../fixtures/service";
import {
  countDocumentLoads,
  firstSubscriptionAnswer,
  graphqlInPage,
  signInThroughApi,
  waitForListeners,
  waitForRenderedPage,
  type GraphQLAnswer,
} from "../fixtures/session";

const ALEX = "alex@tessaloom.local";
const ROBIN = "robin@northwind.local";

const SET_MESSAGE = `mutation SetMessage($id: ID, $project: ID, $body: String) {
  setMessage(id: $id, project: $project, body: $body) { id }
}`;
const SET_TASK = `mutation SetTask($name: String!, $project: ID, $users: [ID!]) {
  setTask(name: $name, project: $project, users: $users) { id }
}`;
const GET_MESSAGES = `query GetMessages($project: ID, $first: Int) {
  getMessages(project: $project, first: $first) { id body }
}`;
const SPACES = "query Spaces { getProjects { id name } }";

interface Login {
  login: { user: { id: string; team: { id: string } } };
}

function body(text: string): string {
  return JSON.stringify([{ type: "paragraph", content: [{ type: "text", text }] }]);
}

describe.skipIf(!process.env.TEST_DATABASE_URL)("two service instances on one database", () => {
  let started: { cluster: RunningCluster; browser: Browser } | null = null;
  beforeAll(async () => {
    const [cluster, browser] = await Promise.allSettled([startCluster(2), launchBrowser()]);
    if (cluster.status === "fulfilled" && browser.status === "fulfilled") {
      started = { cluster: cluster.value, browser: browser.value };
      return;
    }
    if (browser.status === "fulfilled") await browser.value.close();
    if (cluster.status === "fulfilled") await cluster.value.stop();
    throw cluster.status === "rejected"
      ? cluster.reason
      : (browser as PromiseRejectedResult).reason;
  });
  afterAll(async () => {
    await started?.browser.close();
    await started?.cluster.stop();
  });
  const running = () => {
    if (!started) throw new Error("the cluster and browser start before the tests");
    return started;
  };

  /** A context signed in on one instance, its page on that origin without the app. */
  async function signedIn(apiBase: string, email?: string) {
    const context = await running().browser.newContext();
    const login = await signInThroughApi(context, apiBase, email, email && DEMO_PASSWORD);
    expect(login.errors).toBeUndefined();
    const { user } = (login.data as unknown as Login).login;
    const page = await context.newPage();
    await page.goto(`${apiBase}robots.txt`);
    return { context, page, user: user.id, team: user.team.id };
  }

  async function spaceId(page: Page, apiBase: string, name: string): Promise<string> {
    const answer: GraphQLAnswer<{ getProjects: { id: string; name: string }[] }> =
      await graphqlInPage(page, apiBase, SPACES);
    const space = answer.data?.getProjects.find((entry) => entry.name === name);
    if (!space) throw new Error(`no space named ${name}`);
    return space.id;
  }

  async function wsToken(context: BrowserContext, apiBase: string): Promise<string> {
    const cookie = (await context.cookies(apiBase)).find(
      (entry) => entry.name === "ws-access-token",
    );
    if (!cookie) throw new Error("no ws-access-token cookie");
    return decodeURIComponent(cookie.value);
  }

  it("shows a teammate's message and task, written through the other instance, live on the page", async () => {
    const [one, two] = running().cluster.instances;
    const b = await signedIn(two.url, ALEX);
    const web = await spaceId(b.page, two.url, "Website Relaunch");

    const a = await signedIn(one.url);
    const socket = a.page.waitForEvent("websocket");
    await a.page.goto(`${one.url}${web}/tasks`);
    await waitForRenderedPage(a.page);
    const tasks = a.page
      .getByRole("region", { name: "Tasks" })
      .getByRole("list", { name: "Tasks" });
    await tasks.getByText("Draft the new homepage copy", { exact: true }).waitFor();
    await socket;
    await waitForListeners(one.url, "message", a.user);
    await waitForListeners(one.url, "task", a.team);
    const loads = countDocumentLoads(a.page);

    const sent = await graphqlInPage(b.page, two.url, SET_MESSAGE, {
      project: web,
      body: body("Deployed the staging build"),
    });
    expect(sent.errors).toBeUndefined();
    await a.page.getByText("Alex Rivera:").waitFor();
    await a.page.getByText("Deployed the staging build").waitFor();

    const created = await graphqlInPage(b.page, two.url, SET_TASK, {
      name: "Check the staging build",
      project: web,
      users: [b.user],
    });
    expect(created.errors).toBeUndefined();
    const row = tasks.getByRole("listitem").filter({ hasText: "Check the staging build" });
    await row.getByRole("group", { name: "Assigned to Alex Rivera" }).waitFor();
    expect(loads()).toBe(0);
    await a.context.close();
    await b.context.close();
  });

  it("refuses, on the other instance, a subscription to another team's events", async () => {
    const [one, two] = running().cluster.instances;
    // Signed in on instance 1; the session lives in the shared database.
    const a = await signedIn(one.url);
    // Robin's team: the demo user is not a member of it.
    const robin = await signedInClient(two.url, ROBIN);
    await a.page.goto(`${two.url}robots.txt`);

    const answer = await firstSubscriptionAnswer(a.page, {
      url: two.url,
      token: await wsToken(a.context, one.url),
      query: "subscription ($team: ID!) { subTask(team: $team) { id } }",
      variables: { team: robin.team },
    });
    expect(answer.closed).toBeUndefined();
    expect(answer.data ?? null).toBeNull();
    expect(JSON.stringify(answer.errors)).toContain("not found");
    await a.context.close();
  });

  it("keeps every acknowledged message of a stream to an instance killed in its midst", async () => {
    const cluster = running().cluster;
    const [one] = cluster.instances;
    // An instance of its own to kill, so that a repeat of this test finds the others running.
    const doomed = await cluster.add();
    const writer = await signedInClient(doomed.url, ALEX);
    const reader = await signedInClient(one.url, ALEX);
    const spaces = await reader.client.gql<{ getProjects: { id: string; name: string }[] }>(SPACES);
    const marketing = spaces.data?.getProjects.find((space) => space.name === "Marketing")?.id;
    expect(marketing).toBeTruthy();

    let killed: Promise<void> | null = null;
    let acknowledgements = 0;
    const sends = Array.from({ length: 40 }, async (_, index) => {
      const id = randomBytes(12).toString("hex");
      const text = body(`Stream message ${index}`);
      try {
        const answer = await writer.client.gql<{ setMessage: { id: string } | null }>(SET_MESSAGE, {
          id,
          project: marketing,
          body: text,
        });
        const acknowledged = !answer.errors && answer.data?.setMessage?.id === id;
        // The tenth acknowledgement kills the instance while the rest are in flight.
        if (acknowledged && ++acknowledgements === 10) killed = doomed.kill();
        return { id, text, acknowledged };
      } catch {
        return { id, text, acknowledged: false };
      }
    });
    const outcomes = await Promise.all(sends);
    await killed;
    const acknowledged = outcomes.filter((outcome) => outcome.acknowledged);
    expect(acknowledged.length).toBeGreaterThanOrEqual(10);

    // The whole chat, page by page, through the surviving instance.
    const stored = new Map<string, string>();
    for (let first = 0; ; first += 20) {
      const page = await reader.client.gql<{ getMessages: { id: string; body: string }[] }>(
        GET_MESSAGES,
        { project: marketing, first },
      );
      expect(page.errors).toBeUndefined();
      const messages = page.data?.getMessages ?? [];
      for (const message of messages) stored.set(message.id, message.body);
      if (messages.length < 20) break;
    }
    for (const { id, text } of acknowledged) expect(stored.get(id)).toBe(text);
  });
});
