import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import {
  createSpaceThroughApi,
  freshName,
  openWithSpaces,
  operationOf,
  recordOperations,
  screenshotsOnFailure,
  signedInAs,
  spaceEntry,
  spaceOrder,
  spacesThroughApi,
} from "../fixtures/spaces";
import { useServiceAndBrowser } from "../fixtures/stack";

const MENU = ["Open", "Open Chat", "Edit Space", "Invite Users", "Leave Space"];

/** When the page last heard from its subscription socket. */
function lastSocketFrame(page: Page): () => number {
  let last = 0;
  page.on("websocket", (socket) => {
    socket.on("framereceived", () => {
      last = Date.now();
    });
  });
  return () => last;
}

describe("the space menu and the order of spaces", () => {
  const stack = useServiceAndBrowser();
  const api = () => stack.service.url;

  it("opens the menu on a right-click on every entry, the personal one without Leave Space, and drags the personal entry", async () => {
    const a = await signedInAs(stack.browser, api());
    screenshotsOnFailure("menu", a.page);
    const nav = await openWithSpaces(a.page, api());
    const spaces = await spacesThroughApi(a.page, api());
    const personal = spaces.find((space) => space.isPersonal)!;
    const names = await spaceOrder(nav);
    expect(names.length).toBeGreaterThanOrEqual(3);

    for (const name of names) {
      await spaceEntry(nav, name).click({ button: "right" });
      const menu = a.page.getByRole("menu", { name: `More options for ${name}` });
      await menu.waitFor();
      const items = await menu.getByRole("menuitem").allInnerTexts();
      if (name === personal.name) {
        expect(items).toEqual(MENU.filter((item) => item !== "Leave Space"));
      } else {
        expect(items, name).toEqual(MENU);
      }
      await a.page.keyboard.press("Escape");
      await menu.waitFor({ state: "detached" });
      // The "more" button is there on shared spaces only.
      expect(await nav.getByRole("button", { name: `More options for ${name}` }).count()).toBe(
        name === personal.name ? 0 : 1,
      );
    }

    // The personal entry drags like the others: dropped on the upper half of an entry.
    const calls = recordOperations(a.page);
    const from = names.indexOf(personal.name!);
    // Two places down, or to the top when it is too far down for that already.
    const target = names[from + 2] ?? names[0];
    const expected = names.filter((name) => name !== personal.name);
    expected.splice(expected.indexOf(target), 0, personal.name!);
    const answered = a.page.waitForResponse(
      (response) => operationOf(response.request()) === "UpdateSpacePosition",
    );
    await nav
      .getByRole("button", { name: `Move ${personal.name}` })
      .dragTo(spaceEntry(nav, target), { targetPosition: { x: 10, y: 2 } });
    await expect.poll(() => spaceOrder(nav)).toEqual(expected);
    await expect
      .poll(() => calls.filter((call) => call.operation === "UpdateSpacePosition"))
      .toHaveLength(1);
    expect(calls.find((call) => call.operation === "UpdateSpacePosition")?.variables).toMatchObject(
      { project: personal.id },
    );
    await answered;
    await openWithSpaces(a.page, api());
    expect(await spaceOrder(nav)).toEqual(expected);
    await a.context.close();
  });

  it("keeps a strict order through 60 moves into one gap, live and after a reload", async () => {
    const a = await signedInAs(stack.browser, api());
    screenshotsOnFailure("gap", a.page);
    await openWithSpaces(a.page, api());
    const prefix = freshName("Gap");
    for (const letter of ["X", "Y", "Z"]) {
      await createSpaceThroughApi(a.page, api(), `${prefix} ${letter}`);
    }
    const heard = lastSocketFrame(a.page);
    const nav = await openWithSpaces(a.page, api());
    let order = await spaceOrder(nav);
    const answered = () =>
      a.page.waitForResponse(
        (response) => operationOf(response.request()) === "UpdateSpacePosition",
      );

    // The last entry moves up one place each time: always into the gap under the
    // third-last, which halves until the service spreads the positions out again.
    // (New spaces join the end of the list; which three are last does not matter.)
    for (let move = 0; move < 60; move++) {
      const last = order[order.length - 1];
      const before = Date.now();
      const done = answered();
      const handle = nav.getByRole("button", { name: `Move ${last}` });
      await handle.focus();
      await handle.press("ArrowUp");
      order = [...order.slice(0, -2), last, order[order.length - 2]];
      await done;
      // Every move comes back over the socket, as do the others a spread moves:
      // the next move must start from the positions the service holds.
      await expect.poll(() => heard() > before && Date.now() - heard() > 150).toBe(true);
      await expect.poll(() => spaceOrder(nav), { timeout: 2000 }).toEqual(order);
    }

    const positions = new Map(
      (await spacesThroughApi(a.page, api())).map((space) => [space.name, space.position ?? 0]),
    );
    const shown = order.map((name) => positions.get(name)!);
    for (let i = 1; i < shown.length; i++) {
      expect(shown[i], `${order[i - 1]} < ${order[i]}`).toBeGreaterThan(shown[i - 1]);
    }
    await openWithSpaces(a.page, api());
    expect(await spaceOrder(nav)).toEqual(order);
    await a.context.close();
  }, 120_000);
});
