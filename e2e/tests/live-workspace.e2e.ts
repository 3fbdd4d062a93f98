import { describe, expect, it } from "vitest";
import type { BrowserContext, Page } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import { DEMO_EMAIL } from "../fixtures/service";
import {
  firstSubscriptionAnswer,
  graphqlInPage,
  signInThroughApi,
  waitForListeners,
  waitForRenderedPage,
  type GraphQLAnswer,
} from "../fixtures/session";

const ALEX = "alex@tessaloom.local";
const ROBIN = "robin@northwind.local";
const DEMO_PASSWORD = "tessaloom-demo";
const TITLE = /^\((\d+|\+20)\) Tessaloom - All in one platform for your team and your work$/;

const SET_MESSAGE = `mutation SetMessage($project: ID, $body: String) {
  setMessage(project: $project, body: $body) { id }
}`;

function body(text: string): string {
  return JSON.stringify([{ type: "paragraph", content: [{ type: "text", text }] }]);
}

describe("the live workspace", () => {
  const stack = useServiceAndBrowser();

  /** A signed-in dashboard whose subscription socket is open. */
  async function dashboard(email?: string): Promise<{ context: BrowserContext; page: Page }> {
    const context = await stack.browser.newContext();
    const login = await signInThroughApi(context, stack.service.url, email, email && DEMO_PASSWORD);
    expect(login.errors).toBeUndefined();
    const page = await context.newPage();
    const socket = page.waitForEvent("websocket");
    await page.goto(`${stack.service.url}overview`);
    await waitForRenderedPage(page);
    await page.getByRole("link", { name: "Website Relaunch" }).first().waitFor();
    await socket;
    const user = (login.data as { login: { user: { id: string } } }).login.user.id;
    await waitForListeners(stack.service.url, "message", user);
    await waitForListeners(stack.service.url, "project", user);
    return { context, page };
  }

  async function wsToken(context: BrowserContext): Promise<string> {
    const cookie = (await context.cookies(stack.service.url)).find(
      (entry) => entry.name === "ws-access-token",
    );
    if (!cookie) throw new Error("no ws-access-token cookie");
    return decodeURIComponent(cookie.value);
  }

  async function spaceId(page: Page, name: string): Promise<string> {
    const answer: GraphQLAnswer<{ getProjects: { id: string; name: string }[] }> =
      await graphqlInPage(page, stack.service.url, "query Spaces { getProjects { id name } }");
    const space = answer.data?.getProjects.find((entry) => entry.name === name);
    if (!space) throw new Error(`no space named ${name}`);
    return space.id;
  }

  it("tells of a teammate's message with a toast whose Open shows that chat and counts it on the tab; one's own message from another tab raises nothing", async () => {
    const a = await dashboard();
    const b = await dashboard(ALEX);
    const web = await spaceId(a.page, "Website Relaunch");

    // A's own message, from a second tab of the same browser.
    const secondTab = await a.context.newPage();
    await secondTab.goto(`${stack.service.url}robots.txt`);
    const own = await graphqlInPage(secondTab, stack.service.url, SET_MESSAGE, {
      project: web,
      body: body("From my other tab"),
    });
    expect(own.errors).toBeUndefined();

    const sent = await graphqlInPage(b.page, stack.service.url, SET_MESSAGE, {
      project: web,
      body: body("The new hero image is up"),
    });
    expect(sent.errors).toBeUndefined();

    const toast = a.page.getByText("Alex Rivera:");
    await toast.waitFor();
    await expect(a.page.getByText("The new hero image is up").count()).resolves.toBe(1);
    await expect(a.page.getByText("From my other tab").count()).resolves.toBe(0);
    expect(await a.page.title()).toMatch(TITLE);

    await a.page.getByRole("button", { name: "Open" }).click();
    const panel = a.page.getByRole("complementary", { name: "Chat panel" });
    await panel.getByRole("heading", { name: "Website Relaunch" }).waitFor();
    await a.page.keyboard.press("Escape");
    await panel.waitFor({ state: "detached" });

    // B wrote it: B's own page stays quiet.
    await expect(b.page.getByText("Alex Rivera:").count()).resolves.toBe(0);
    await a.context.close();
    await b.context.close();
  });

  it("moves a member removed from the space in view to the first space, keeping the category", async () => {
    const a = await dashboard();
    const b = await dashboard(ALEX);
    const marketing = await spaceId(a.page, "Marketing");
    await a.page.getByRole("link", { name: "Marketing" }).first().click();
    await a.page.getByRole("link", { name: "Tasks" }).click();
    await a.page.waitForURL((url) => url.pathname === `/${marketing}/tasks`);

    const members: GraphQLAnswer<{ getUsers: { id: string; email: string }[] }> =
      await graphqlInPage(
        b.page,
        stack.service.url,
        "query ($p: ID) { getUsers(project: $p) { id email } }",
        {
          p: marketing,
        },
      );
    const others = (members.data?.getUsers ?? []).filter((user) => user.email !== DEMO_EMAIL);
    const edited = await graphqlInPage(
      b.page,
      stack.service.url,
      "mutation ($id: ID!, $users: [ID]) { ediProject(id: $id, users: $users) { id } }",
      { id: marketing, users: others.map((user) => user.id) },
    );
    expect(edited.errors).toBeUndefined();

    await a.page.waitForURL((url) => url.pathname !== `/${marketing}/tasks`);
    const path = new URL(a.page.url()).pathname;
    expect(path).toMatch(/^\/[0-9a-f]{24}\/tasks$/);
    await expect(a.page.getByRole("link", { name: "Marketing" }).count()).resolves.toBe(0);
    await a.context.close();
    await b.context.close();
  });

  it("refuses a subscription to another team's events with an error and no data", async () => {
    const { context, page } = await dashboard();
    // Robin's team: the demo user is not a member of it.
    const robin = await stack.browser.newContext();
    await signInThroughApi(robin, stack.service.url, ROBIN, DEMO_PASSWORD);
    const robinPage = await robin.newPage();
    await robinPage.goto(`${stack.service.url}robots.txt`);
    const other: GraphQLAnswer<{ getTeam: { id: string } }> = await graphqlInPage(
      robinPage,
      stack.service.url,
      "{ getTeam { id } }",
    );
    const otherTeam = other.data?.getTeam.id;
    expect(otherTeam).toBeTruthy();

    const answer = await firstSubscriptionAnswer(page, {
      url: stack.service.url,
      token: await wsToken(context),
      query: "subscription ($team: ID!) { subTask(team: $team) { id } }",
      variables: { team: otherTeam },
    });
    expect(answer.data ?? null).toBeNull();
    expect(JSON.stringify(answer.errors)).toContain("not found");
    await context.close();
    await robin.close();
  });

  it("reconnects after the service drops the socket and fetches the active queries again", async () => {
    const { context, page } = await dashboard();
    const refetched = page.waitForRequest((request) => {
      try {
        return request.postDataJSON()?.operationName === "GetProjects";
      } catch {
        return false;
      }
    });
    const reopened = page.waitForEvent("websocket");
    const dropped = await page.evaluate(
      async (url) => (await (await fetch(url, { method: "POST" })).json()) as { dropped: number },
      `${stack.service.url}__test/drop-sockets`,
    );
    expect(dropped.dropped).toBeGreaterThan(0);
    await reopened;
    await refetched;
    await context.close();
  });
});
