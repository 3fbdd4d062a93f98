import { describe, expect, it } from "vitest";
import type { BrowserContext, Locator, Page, Request } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import { DEMO_PASSWORD } from "../fixtures/service";
import {
  graphqlInPage,
  postTestHook,
  signInThroughApi,
  waitForListeners,
  waitForRenderedPage,
  type GraphQLAnswer,
} from "../fixtures/session";

const ALEX = "alex@tessaloom.local";
const SET_FOLDER = `mutation SetFolder($name: String!, $project: ID!, $folder: ID, $type: String) {
  setFolder(name: $name, project: $project, folder: $folder, type: $type) { id }
}`;

describe("the sidebar's space tree", () => {
  const stack = useServiceAndBrowser();

  async function signedIn(email?: string): Promise<{ context: BrowserContext; page: Page }> {
    const context = await stack.browser.newContext();
    const login = await signInThroughApi(context, stack.service.url, email, email && DEMO_PASSWORD);
    expect(login.errors).toBeUndefined();
    return { context, page: await context.newPage() };
  }

  /** The space navigation: the "Spaces" navigation whose spaces can be moved. */
  function tree(page: Page): Locator {
    return page
      .getByRole("navigation", { name: "Spaces", exact: true })
      .filter({ has: page.getByRole("button", { name: /^Move / }) });
  }

  async function open(page: Page, path: string): Promise<Locator> {
    await page.goto(`${stack.service.url}${path}`);
    await waitForRenderedPage(page);
    const nav = tree(page);
    await nav
      .getByRole("button", { name: /^Move / })
      .first()
      .waitFor();
    return nav;
  }

  /** The spaces in the order shown, by their links' accessible names (no category: nothing is open). */
  async function order(nav: Locator): Promise<string[]> {
    const snapshot = await nav.ariaSnapshot();
    return [...snapshot.matchAll(/- link "([^"]+)"/g)]
      .map((match) => match[1])
      .filter((name) => name !== "All Spaces");
  }

  async function spaceId(nav: Locator, page: Page, name: string): Promise<string> {
    const href = await nav.getByRole("link", { name, exact: true }).getAttribute("href");
    const id = href?.split("/")[1];
    if (!id) throw new Error(`no address for ${name} on ${page.url()}`);
    return id;
  }

  const isReorder = (request: Request) =>
    !request.url().includes("/__test/") &&
    (request.postDataJSON() as { operationName?: string } | null)?.operationName ===
      "UpdateSpacePosition";

  it("moves the third space to the top with one UpdateSpacePosition, in the same order before the answer, after it and after a reload", async () => {
    const { context, page } = await signedIn();
    const nav = await open(page, "overview");
    const before = await order(nav);
    expect(before.length).toBeGreaterThanOrEqual(3);
    const expected = [before[2], ...before.filter((_, index) => index !== 2)];

    const sent: string[] = [];
    let answered = false;
    page.on("request", (request) => {
      if (isReorder(request)) sent.push(request.url());
    });
    page.on("response", (response) => {
      if (isReorder(response.request())) answered = true;
    });
    // Hold the answer so the order seen right after the drop is the predicted one.
    await postTestHook(page, stack.service.url, "delay", {
      operationName: "UpdateSpacePosition",
      ms: 3000,
      count: 1,
    });

    const third = nav.getByRole("button", { name: `Move ${before[2]}` });
    const first = nav.getByRole("link", { name: before[0], exact: true });
    await third.dragTo(first, { targetPosition: { x: 10, y: 2 } });

    await expect.poll(() => order(nav)).toEqual(expected);
    expect(answered).toBe(false);
    await expect.poll(() => answered, { timeout: 10_000 }).toBe(true);
    expect(await order(nav)).toEqual(expected);
    expect(sent).toHaveLength(1);

    await page.reload();
    await waitForRenderedPage(page);
    await nav
      .getByRole("button", { name: /^Move / })
      .first()
      .waitFor();
    await expect.poll(() => order(nav)).toEqual(expected);
    expect(sent).toHaveLength(1);
    await context.close();
  });

  it("shows a folder another member creates in an open space, without a reload", async () => {
    const demo = await signedIn();
    const alex = await signedIn(ALEX);
    const nav = await open(demo.page, "overview");
    const web = await spaceId(nav, demo.page, "Website Relaunch");
    const socket = demo.page.waitForEvent("websocket");
    await demo.page.goto(`${stack.service.url}${web}/files`);
    await waitForRenderedPage(demo.page);
    await socket;
    await nav.getByRole("link", { name: "Designs" }).waitFor();

    const team: GraphQLAnswer<{ getTeam: { id: string } }> = await graphqlInPage(
      demo.page,
      stack.service.url,
      "{ getTeam { id } }",
    );
    await waitForListeners(stack.service.url, "folder", team.data!.getTeam.id);
    await alex.page.goto(`${stack.service.url}robots.txt`);
    // The folder must arrive through the subscription, not by asking for the level again.
    const refetched: string[] = [];
    demo.page.on("request", (request) => {
      const body = request.postDataJSON() as { operationName?: string } | null;
      if (body?.operationName === "GetFolders") refetched.push(request.url());
    });
    const created = await graphqlInPage(alex.page, stack.service.url, SET_FOLDER, {
      name: "Handoff from Alex",
      project: web,
      type: "files",
    });
    expect(created.errors).toBeUndefined();

    const folder = nav.getByRole("link", { name: "Handoff from Alex" });
    await folder.waitFor();
    const id = (created.data as { setFolder: { id: string } }).setFolder.id;
    expect(await folder.getAttribute("href")).toBe(`/${web}/files/${id}`);
    expect(refetched).toEqual([]);
    await demo.context.close();
    await alex.context.close();
  });

  it("does not open a space by its arrow while no category is chosen", async () => {
    const { context, page } = await signedIn();
    const nav = await open(page, "overview");
    const arrow = nav.getByRole("button", { name: "Expand Website Relaunch" });
    expect(await arrow.isDisabled()).toBe(true);
    await arrow.click({ force: true });
    expect(await arrow.getAttribute("aria-expanded")).toBe("false");
    expect(await nav.getByRole("link", { name: "List Unassigned" }).count()).toBe(0);
    expect(await nav.getByRole("group").count()).toBe(0);
    await context.close();
  });
});
