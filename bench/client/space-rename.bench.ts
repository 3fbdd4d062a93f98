// Time from user B renaming a space through the GraphQL API to user A's
// sidebar showing the new name, with A on the dashboard in a real page
// (headless Chromium, the built client): the subscription, the cache merge
// and React's commit to the sidebar entry.
//
// Two spaces side by side, renamed in turns: "Marketing" (A and B, no logo)
// and "Website Relaunch" grown to 50 registered members with a 150 × 150 PNG
// logo, so every push carries 50 members and the logo.
//
// Clocks: B sends from Node; a MutationObserver in A's page stamps the moment
// the entry's text becomes the new name (the DOM commit, before paint). Both
// stamps are wall-clock milliseconds of their own process
// (performance.timeOrigin + performance.now()). Their offset is measured
// before the runs, NTP-style: Node stamps t0, asks the page for its stamp,
// stamps t1; the page's clock minus (t0 + t1) / 2 is the offset, taken from
// the round trip with the least delay (error at most half of it, printed).
//
//   npm run build && npm run build -w service && npx vite-node bench/client/space-rename.bench.ts [renames]
import { performance } from "node:perf_hooks";
import type { Page } from "playwright-core";
import { launchBrowser } from "../../e2e/fixtures/browser";
import { ApiClient, signedInClient } from "../../e2e/fixtures/cluster";
import { inviteToSpace, latestLink } from "../../e2e/fixtures/outbox";
import { DEMO_PASSWORD, startService } from "../../e2e/fixtures/service";
import {
  signInThroughApi,
  waitForListeners,
  waitForRenderedPage,
} from "../../e2e/fixtures/session";

const RENAMES = Number(process.argv[2] ?? 100);
const LARGE_MEMBERS = 50;
const WARM_UP = 5;

const EDIT_SPACE = `mutation EdiProject($id: ID!, $name: String, $logo: String, $users: [ID]) {
  ediProject(id: $id, name: $name, logo: $logo, users: $users) { id name }
}`;
const COMPLETE_ACCOUNT = `mutation ($id: ID!, $f: String!, $l: String!, $e: String!, $p: String!, $t: String) {
  ediUserBasic(id: $id, firstname: $f, lastname: $l, email: $e, password: $p, token: $t) { token }
}`;

interface SpaceRow {
  id: string;
  name: string;
  logo: string | null;
  users: { id: string; isAuth: boolean | null }[];
}

const wallClock = () => performance.timeOrigin + performance.now();

function percentile(sorted: readonly number[], p: number): number {
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

async function must<Data>(
  answer: Promise<{ data?: Data | null; errors?: unknown }>,
  what: string,
): Promise<Data> {
  const { data, errors } = await answer;
  if (errors || !data) throw new Error(`${what} failed: ${JSON.stringify(errors)}`);
  return data;
}

async function spacesOf(client: ApiClient): Promise<SpaceRow[]> {
  const data = await must(
    client.gql<{ getProjects: SpaceRow[] }>("{ getProjects { id name logo users { id isAuth } } }"),
    "getProjects",
  );
  return data.getProjects;
}

/** Registers `count` new accounts in the space's team through the mailed invitations. */
async function addRegisteredMembers(api: string, space: string, count: number): Promise<void> {
  for (let i = 0; i < count; i++) {
    const email = `bench.member${i}@example.com`;
    const { userId } = await inviteToSpace(api, space, email);
    const token = new URL(await latestLink(api, email, "invitation")).searchParams.get("token");
    await must(
      new ApiClient(api).gql(COMPLETE_ACCOUNT, {
        id: userId,
        f: "Bench",
        l: `Member ${i}`,
        e: email,
        p: DEMO_PASSWORD,
        t: token,
      }),
      `completing ${email}`,
    );
  }
}

/** A 150 × 150 PNG data URL drawn by the page, a gradient with grain, as a cropped photo is. */
function drawLogo(page: Page): Promise<string> {
  return page.evaluate(`(() => {
    const canvas = document.createElement("canvas");
    canvas.width = 150;
    canvas.height = 150;
    const context = canvas.getContext("2d");
    const image = context.createImageData(150, 150);
    for (let i = 0; i < 150 * 150; i++) {
      const x = i % 150, y = Math.floor(i / 150), grain = Math.random() * 24;
      image.data.set([40 + x + grain, 90 + y / 2 + grain, 200 - x / 2 + grain, 255], i * 4);
    }
    context.putImageData(image, 0, 0);
    return canvas.toDataURL("image/png");
  })()`);
}

/** Page clock minus Node clock, from the quickest of many round trips. */
async function clockOffset(page: Page): Promise<{ offset: number; error: number }> {
  let best = { offset: 0, error: Infinity };
  for (let i = 0; i < 50; i++) {
    const t0 = wallClock();
    const inPage = await page.evaluate<number>("performance.timeOrigin + performance.now()");
    const t1 = wallClock();
    if ((t1 - t0) / 2 < best.error) best = { offset: inPage - (t0 + t1) / 2, error: (t1 - t0) / 2 };
  }
  return best;
}

/**
 * Watches the sidebar entries of the given spaces; `window.benchSeen[text]` is
 * the page's stamp of the first commit where an entry read `text` (the name,
 * after the letter of a logo-less space).
 */
function watchSidebar(page: Page, ids: readonly string[]): Promise<void> {
  return page.evaluate(`(() => {
    const ids = ${JSON.stringify(ids)};
    const seen = (window.benchSeen = {});
    const nav = document.querySelector('nav[aria-label="Spaces"]');
    const check = () => {
      const at = performance.timeOrigin + performance.now();
      for (const id of ids) {
        const text = nav.querySelector('a[href="/' + id + '"]')?.textContent;
        if (text && !(text in seen)) seen[text] = at;
      }
    };
    new MutationObserver(check).observe(nav, { subtree: true, childList: true, characterData: true });
    check();
  })()`);
}

async function main() {
  const service = await startService();
  const api = service.url;
  const browser = await launchBrowser();
  try {
    const b = (await signedInClient(api, "alex@tessaloom.local")).client;
    const a = await signedInClient(api, "demo@tessaloom.local");
    const byName = (rows: SpaceRow[], name: string) => rows.find((row) => row.name === name)!;

    // Small: the seed's "Marketing" holds A and B only.
    const small = byName(await spacesOf(b), "Marketing");
    if (small.users.length !== 2 || small.logo) throw new Error("Marketing is not a bare pair");

    // Large: "Website Relaunch" filled up to 50 registered members, with a logo.
    let large = byName(await spacesOf(b), "Website Relaunch");
    await addRegisteredMembers(api, large.id, LARGE_MEMBERS - large.users.length);

    const context = await browser.newContext();
    await signInThroughApi(context, api);
    const page = await context.newPage();
    await page.goto(`${api}overview`);
    await waitForRenderedPage(page);
    const logo = await drawLogo(page);
    await must(b.gql(EDIT_SPACE, { id: large.id, logo }), "setting the logo");
    large = byName(await spacesOf(b), "Website Relaunch");
    const registered = large.users.filter((user) => user.isAuth).length;
    if (registered !== LARGE_MEMBERS || large.logo !== logo) {
      throw new Error(`the large space has ${registered} registered members`);
    }

    const scenarios = [
      { label: "2 members, no logo", space: small, times: [] as number[] },
      {
        label: `${LARGE_MEMBERS} members, ${Math.round(logo.length / 1024)} KB logo`,
        space: large,
        times: [] as number[],
      },
    ];
    await page.waitForSelector(`nav[aria-label="Spaces"] a[href="/${large.id}"]`);
    await watchSidebar(
      page,
      scenarios.map((scenario) => scenario.space.id),
    );
    await waitForListeners(api, "project", a.user);
    const clock = await clockOffset(page);

    const rename = async (space: string, name: string): Promise<number> => {
      const sent = wallClock();
      await must(b.gql(EDIT_SPACE, { id: space, name }), "renaming");
      const handle = await page.waitForFunction(
        (name) => {
          const { benchSeen } = globalThis as unknown as { benchSeen: Record<string, number> };
          const text = Object.keys(benchSeen).find((seen) => seen.endsWith(name));
          return text === undefined ? false : benchSeen[text];
        },
        name,
        { polling: "raf", timeout: 10_000 },
      );
      const shown = (await handle.jsonValue()) as number;
      return shown - clock.offset - sent;
    };

    for (let round = -WARM_UP; round < RENAMES; round++) {
      for (const [index, scenario] of scenarios.entries()) {
        const time = await rename(scenario.space.id, `Renamed ${index}-${round}`);
        if (round >= 0) scenario.times.push(time);
      }
    }

    console.log(
      `B's rename to A's sidebar over loopback, ${RENAMES} renames each ` +
        `(Chromium, Node ${process.version}; page clock ${clock.offset.toFixed(2)} ± ${clock.error.toFixed(2)} ms ahead)`,
    );
    for (const { label, times } of scenarios) {
      times.sort((x, y) => x - y);
      console.log(
        `  ${label.padEnd(28)} median ${percentile(times, 50).toFixed(1).padStart(6)} ms` +
          `   p95 ${percentile(times, 95).toFixed(1).padStart(6)} ms` +
          `   max ${times[times.length - 1].toFixed(1).padStart(6)} ms`,
      );
    }
    await context.close();
  } finally {
    await browser.close();
    await service.stop();
  }
}

await main();
