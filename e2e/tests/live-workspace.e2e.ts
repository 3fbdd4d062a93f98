import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser } from "../fixtures/browser";
import { startService, type RunningService } from "../fixtures/service";
import {
  graphqlInPage,
  signInThroughApi,
  waitForRenderedPage,
  type GraphQLAnswer,
} from "../fixtures/session";

const ALEX = "alex@tessaloom.local";
const DEMO_PASSWORD = "tessaloom-demo";
const TITLE = /^\((\d+|\+20)\) Tessaloom - All in one platform for your team and your work$/;

const SET_MESSAGE = `mutation SetMessage($project: ID, $body: String) {
  setMessage(project: $project, body: $body) { id }
}`;

function body(text: string): string {
  return JSON.stringify([{ type: "paragraph", content: [{ type: "text", text }] }]);
}

describe("the live workspace", () => {
  let service: RunningService;
  let browser: Browser;

  beforeAll(async () => {
    [service, browser] = await Promise.all([startService(), launchBrowser()]);
  });

  afterAll(async () => {
    await browser?.close();
    await service?.stop();
  });

  /** A signed-in dashboard whose subscription socket is open. */
  async function dashboard(email?: string): Promise<{ context: BrowserContext; page: Page }> {
    const context = await browser.newContext();
    const login = await signInThroughApi(context, service.url, email, email && DEMO_PASSWORD);
    expect(login.errors).toBeUndefined();
    const page = await context.newPage();
    const socket = page.waitForEvent("websocket");
    await page.goto(`${service.url}overview`);
    await waitForRenderedPage(page);
    await page.getByRole("link", { name: "Website Relaunch" }).first().waitFor();
    await socket;
    return { context, page };
  }

  async function spaceId(page: Page, name: string): Promise<string> {
    const answer: GraphQLAnswer<{ getProjects: { id: string; name: string }[] }> =
      await graphqlInPage(page, service.url, "query Spaces { getProjects { id name } }");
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
    await secondTab.goto(`${service.url}robots.txt`);
    const own = await graphqlInPage(secondTab, service.url, SET_MESSAGE, {
      project: web,
      body: body("From my other tab"),
    });
    expect(own.errors).toBeUndefined();

    const sent = await graphqlInPage(b.page, service.url, SET_MESSAGE, {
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
      async (url) => (await fetch(url, { method: "POST" })).json(),
      `${service.url}__test/drop-sockets`,
    );
    expect(dropped.dropped).toBeGreaterThan(0);
    await reopened;
    await refetched;
    await context.close();
  });
});
