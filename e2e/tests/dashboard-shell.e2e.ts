import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { launchBrowser } from "../fixtures/browser";
import { startService, type RunningService } from "../fixtures/service";
import {
  graphqlInPage,
  pathAndQuery,
  signInThroughApi,
  waitForRenderedPage,
  type GraphQLAnswer,
} from "../fixtures/session";

describe("the dashboard frame", () => {
  let service: RunningService;
  let browser: Browser;
  let context: BrowserContext;
  let website: string;

  beforeAll(async () => {
    [service, browser] = await Promise.all([startService(), launchBrowser()]);
    context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    expect((await signInThroughApi(context, service.url)).errors).toBeUndefined();
    const page = await context.newPage();
    await page.goto(`${service.url}robots.txt`);
    const answer: GraphQLAnswer<{ getProjects: { id: string; name: string }[] }> =
      await graphqlInPage(page, service.url, "query Spaces { getProjects { id name } }");
    const space = answer.data?.getProjects.find((entry) => entry.name === "Website Relaunch");
    if (!space) throw new Error("no Website Relaunch space");
    website = space.id;
    await page.close();
  });

  afterAll(async () => {
    await context?.close();
    await browser?.close();
    await service?.stop();
  });

  async function open(path: string): Promise<Page> {
    const page = await context.newPage();
    await page.goto(`${service.url}${path.replace(/^\//, "")}`);
    await waitForRenderedPage(page);
    return page;
  }

  const location = (page: Page) => page.getByRole("banner").getByRole("heading", { level: 1 });
  const railLink = (page: Page, name: string) =>
    page.getByRole("navigation", { name: "Sections" }).getByRole("link", { name, exact: true });

  describe("reads deep links", () => {
    it.each([
      // path, location, rail button marked current, the view's heading
      ["/overview", "All Spaces", "Overview", "All Overviews"],
      ["/SPACE/tasks/unassigned", "Website Relaunch", "Tasks", "Tasks"],
      ["/SPACE/docs/folder1/d/doc1", "Website Relaunch", "Docs", "All Docs"],
      ["/overview/docs/d/doc1", "All Spaces", "Docs", "All Docs"],
      ["/SPACE/meets", "Website Relaunch", "Meets", "All Meets"],
    ])("%s shows %s and the %s view", async (path, place, current, view) => {
      const page = await open(path.replace("SPACE", website));
      await location(page).getByText(place).waitFor();
      await page.getByRole("main").getByRole("heading", { name: view, level: 2 }).waitFor();
      expect(await railLink(page, current).getAttribute("aria-current")).toBe("page");
      // Only the route's section is marked.
      expect(await page.locator('nav[aria-label="Sections"] [aria-current="page"]').count()).toBe(
        1,
      );
      await page.close();
    });

    it("keeps the space when switching sections and hides the sidebar on the profile", async () => {
      const page = await open(`/${website}/tasks`);
      await railLink(page, "Files").click();
      await page.waitForURL((url) => url.pathname === `/${website}/files`);
      await location(page).getByText("Website Relaunch").waitFor();
      await railLink(page, "Overview").click();
      await page.waitForURL((url) => url.pathname === `/${website}`);

      await page.getByRole("button", { name: "Account menu" }).click();
      await page.getByRole("menuitem", { name: "Preferences" }).click();
      await page.waitForURL((url) => url.pathname === `/${website}/profile`);
      // The profile opens on its account page.
      await page.getByRole("main").getByRole("heading", { name: "My Account" }).waitFor();
      expect(await page.getByRole("button", { name: "Create" }).count()).toBe(0);
      expect(await page.locator('nav[aria-label="Sections"] [aria-current="page"]').count()).toBe(
        0,
      );
      await page.close();
    });

    it("marks Chats, not Overview, on a chat route", async () => {
      const page = await open("/chats?type=all");
      expect(await railLink(page, "Chats").getAttribute("aria-current")).toBe("page");
      expect(await railLink(page, "Overview").getAttribute("aria-current")).toBeNull();
      await page.close();
    });
  });

  it("shows an error handed over in the address once, as plain text, and drops it from the address", async () => {
    const page = await open("/overview/tasks?error=%3Cb%3ESome%3C%2Fb%3E%20text");
    const toasts = page.getByRole("region", { name: "Notifications" });
    await toasts.getByText("<b>Some</b> text").waitFor();
    expect(await toasts.getByText("Error:").count()).toBe(1);
    expect(await toasts.locator("b").count()).toBe(0);
    await page.waitForFunction(`window.location.search === ""`);
    expect(pathAndQuery(page)).toBe("/overview/tasks");
    // Replaced, not pushed: about:blank and this address.
    expect(await page.evaluate("history.length")).toBe(2);

    await page.reload();
    await waitForRenderedPage(page);
    await page.getByRole("main").getByRole("heading", { name: "Tasks", level: 2 }).waitFor();
    expect(await toasts.getByText("Some").count()).toBe(0);
    await page.close();
  });

  it("reports a finished calendar sync once, opens the calendar panel and drops the key", async () => {
    const page = await open("/overview/files?calendar=true");
    const toasts = page.getByRole("region", { name: "Notifications" });
    await toasts.getByText("synced with success").waitFor();
    // The sync dialog opens over the page; the panel is there once it is closed.
    await page.getByRole("dialog", { name: "Sync Calendars" }).waitFor();
    await page.keyboard.press("Escape");
    await page.getByRole("complementary", { name: "Calendar panel" }).waitFor();
    await page.waitForFunction(`window.location.search === ""`);
    expect(pathAndQuery(page)).toBe("/overview/files");
    expect(await toasts.getByText("synced with success").count()).toBe(1);
    await page.close();
  });

  it("keeps the side panel between 350 and 600 px however far it is dragged, and after a reload", async () => {
    const page = await open("/overview");
    const openCalendar = async () => {
      await page.getByRole("button", { name: "Calendar", exact: true }).click();
      return page.getByRole("complementary", { name: "Calendar panel" });
    };
    const panel = await openCalendar();
    const handle = panel.getByRole("separator", { name: "Resize panel" });
    const width = async () => (await panel.boundingBox())?.width ?? 0;
    const dragTo = async (x: number) => {
      const box = await handle.boundingBox();
      if (!box) throw new Error("no handle");
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.down();
      await page.mouse.move(x, box.y + 100, { steps: 5 });
      await page.mouse.up();
    };

    await dragTo(0);
    expect(await handle.getAttribute("aria-valuenow")).toBe("600");
    await expect.poll(width).toBe(600);

    await dragTo(1279);
    expect(await handle.getAttribute("aria-valuenow")).toBe("350");
    await expect.poll(width).toBe(350);

    // By keyboard: left widens by 10 px.
    await handle.focus();
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    expect(await handle.getAttribute("aria-valuenow")).toBe("370");

    await page.reload();
    await waitForRenderedPage(page);
    const again = await openCalendar();
    await expect.poll(async () => (await again.boundingBox())?.width ?? 0).toBe(370);
    await page.close();
  });

  it("creates a doc from the create menu: it is listed at once and the browser moves to it", async () => {
    const page = await open(`/${website}/docs`);
    const spaces = page.getByRole("navigation", { name: "Spaces", exact: true });
    await spaces.getByRole("link", { name: "Launch checklist" }).waitFor();
    await page.getByRole("button", { name: "Create", exact: true }).click();
    await page.getByRole("menuitem", { name: "New Doc" }).click();
    await page.waitForURL((url) => url.pathname.startsWith(`/${website}/docs/d/c`));
    const doc = new URL(page.url()).pathname.split("/").pop() ?? "";
    expect(doc).toHaveLength(25);
    await spaces.getByRole("link", { name: "Untitled" }).waitFor();

    const stored: GraphQLAnswer<{ getWalls: { id: string; project: { id: string } }[] }> =
      await graphqlInPage(
        page,
        service.url,
        "query ($p: ID) { getWalls(project: $p) { id project { id } } }",
        { p: website },
      );
    expect(stored.data?.getWalls.some((wall) => wall.id === doc)).toBe(true);
    await page.close();
  });
});
