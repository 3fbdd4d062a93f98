// Screenshots of the dashboard frame against a fresh local service with the
// demo team: light, dark and a phone-sized window.
//
//   npm run build && npm -w service run build && npx vite-node e2e/screenshots/dashboard.ts [dir]
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "../fixtures/browser";
import { startService } from "../fixtures/service";
import { graphqlInPage, signInThroughApi, waitForRenderedPage } from "../fixtures/session";

const OUT = resolve(process.argv[2] ?? "screenshots");
const WIDE = { width: 1440, height: 900 };
const NARROW = { width: 390, height: 844 };

async function openDashboard(browser: Browser, api: string, viewport: typeof WIDE) {
  const context = await browser.newContext({ viewport });
  await signInThroughApi(context, api);
  const page = await context.newPage();
  await page.goto(`${api}overview`);
  await waitForRenderedPage(page);
  await page.getByRole("navigation", { name: "Sections" }).waitFor();
  return { context, page };
}

async function spaceId(page: Page, api: string, name: string): Promise<string> {
  const answer = await graphqlInPage<{ getProjects: { id: string; name: string }[] }>(
    page,
    api,
    "query Spaces { getProjects { id name } }",
  );
  const space = answer.data?.getProjects.find((entry) => entry.name === name);
  if (!space) throw new Error(`no space named ${name}`);
  return space.id;
}

async function shot(page: Page, name: string, what: string): Promise<void> {
  // Let transitions and lazy levels settle before the picture.
  await page.waitForLoadState("networkidle");
  await page.waitForTimeout(400);
  await page.screenshot({ path: join(OUT, `${name}.png`) });
  console.log(`${name}.png: ${what}`);
}

async function setDarkMode(page: Page): Promise<void> {
  await page.getByRole("button", { name: "Account menu" }).click();
  await page.getByRole("menuitemcheckbox", { name: "Dark mode" }).click();
  await page.waitForFunction(`document.documentElement.classList.contains("dark")`);
  await page.keyboard.press("Escape");
}

mkdirSync(OUT, { recursive: true });
const [service, browser] = await Promise.all([startService(), launchBrowser()]);
try {
  // The phone-sized window first: dark mode, once chosen, is the user's setting.
  {
    const { context, page } = await openDashboard(browser, service.url, NARROW);
    await shot(page, "overview-narrow", "all spaces in a 390 px window: the rail and the page");
    await page.getByRole("button", { name: "Open sidebar" }).click();
    await shot(page, "sidebar-narrow", "the sidebar over the page in a 390 px window");
    await context.close();
  }
  for (const mode of ["light", "dark"] as const) {
    const { context, page } = await openDashboard(browser, service.url, WIDE);
    if (mode === "dark") await setDarkMode(page);
    await shot(page, `overview-${mode}`, `all spaces, ${mode} mode, sidebar pinned`);
    const web = await spaceId(page, service.url, "Website Relaunch");
    await page.goto(`${service.url}${web}/tasks`);
    await shot(page, `tasks-${mode}`, `Website Relaunch's tasks with its lists open, ${mode} mode`);
    await page.goto(`${service.url}${web}/docs`);
    await shot(page, `docs-${mode}`, `Website Relaunch's docs with its folders, ${mode} mode`);
    if (mode === "light") {
      await page.getByRole("button", { name: "Calendar", exact: true }).click();
      await page.getByRole("button", { name: "Account menu" }).click();
      await shot(page, "panel-and-menu-light", "the agenda side panel and the account menu open");
      await page.keyboard.press("Escape");
      await page.getByRole("button", { name: /Team menu/ }).click();
      await shot(page, "team-menu-light", "the team menu with the current team marked");
    }
    await context.close();
  }
} finally {
  await browser.close();
  await service.stop();
}
