import { describe, expect, it } from "vitest";
import type { Locator, Page } from "playwright-core";
import { mailsTo } from "../fixtures/outbox";
import { pngImage, pngSize, type Rgb } from "../fixtures/png";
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
  type GraphQLCall,
} from "../fixtures/spaces";
import { countDocumentLoads, graphqlInPage, waitForListeners } from "../fixtures/session";
import { useServiceAndBrowser } from "../fixtures/stack";

const ALEX = "alex@tessaloom.local";
const SAM = "sam@tessaloom.local";
const SPACE_COLORS = ["#FB8C72", "#34D7F8", "#D867C7", "#FBD067", "#47A1ED", "#4ED297", "#D5E1E4"];
const RED: Rgb = [220, 30, 30];
const BLUE: Rgb = [30, 60, 220];

/** The RGB values of a data URL image at the given points, read back through a canvas. */
function pixelsOf(page: Page, image: string, points: [number, number][]): Promise<Rgb[]> {
  return page.evaluate(`(async () => {
    const image = new Image();
    image.src = ${JSON.stringify(image)};
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return ${JSON.stringify(points)}.map(([x, y]) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)]);
  })()`);
}

const near = (actual: Rgb, expected: Rgb) =>
  actual.every((value, index) => Math.abs(value - expected[index]) <= 12);

const sent = (calls: readonly GraphQLCall[], operation: string) =>
  calls.filter((call) => call.operation === operation).map((call) => call.variables);

/** Opens a space's menu with a right-click on its sidebar entry. */
async function rightClickMenu(page: Page, nav: Locator, name: string): Promise<Locator> {
  await spaceEntry(nav, name).click({ button: "right" });
  const menu = page.getByRole("menu", { name: `More options for ${name}` });
  await menu.waitFor();
  return menu;
}

describe("spaces: create, edit, invite and leave, live for every member", () => {
  const stack = useServiceAndBrowser();
  const api = () => stack.service.url;

  it("creates a space with a cropped logo and a member, who sees it and its new name live, in the same place after a reload", async () => {
    const a = await signedInAs(stack.browser, api());
    const b = await signedInAs(stack.browser, api(), ALEX);
    screenshotsOnFailure("create", a.page, b.page);
    const bLoads = countDocumentLoads(b.page);
    const [navA, navB] = await Promise.all([
      openWithSpaces(a.page, api()),
      openWithSpaces(b.page, api()),
    ]);
    await waitForListeners(api(), "project", b.id);
    const calls = recordOperations(a.page);
    const name = freshName("Launch Crew");

    await a.page.getByRole("button", { name: "Create", exact: true }).click();
    await a.page.getByRole("menuitem", { name: "New Space" }).click();
    const dialog = a.page.getByRole("dialog", { name: "New Space" });
    await dialog
      .getByText(
        "Spaces are shared hubs where your team collaborates on tasks, docs, and projects.",
      )
      .waitFor();
    const nameField = dialog.getByPlaceholder("Type your space name here");
    expect(await nameField.evaluate((field) => field === field.ownerDocument.activeElement)).toBe(
      true,
    );

    // An empty name is refused in the dialog; typing clears the notice.
    const submit = dialog.getByRole("button", { name: "Create Space" });
    await submit.click();
    await dialog.getByText("Enter a valid name").waitFor();
    expect(sent(calls, "SetProject")).toEqual([]);
    await nameField.fill(name);
    await dialog.getByText("Enter a valid name").waitFor({ state: "detached" });

    // A landscape picture, red on its left half and blue on its right: the
    // square frame centred on it keeps both halves.
    const chooser = a.page.waitForEvent("filechooser");
    await dialog.getByRole("button", { name: "Choose a logo" }).click();
    const files = await chooser;
    expect(await files.element().getAttribute("accept")).toMatch(/png/);
    expect(await files.element().getAttribute("accept")).toMatch(/jpe?g/);
    await files.setFiles({
      name: "crew.png",
      mimeType: "image/png",
      buffer: pngImage(300, 200, (x) => (x < 150 ? RED : BLUE)),
    });
    const crop = a.page.getByRole("dialog", { name: "Crop Logo" });
    const zoom = crop.getByRole("slider", { name: "Zoom" });
    const range = ["min", "max", "step"].map((key) => zoom.getAttribute(key));
    expect(await Promise.all(range)).toEqual(["1", "3", "0.1"]);
    await crop.getByRole("button", { name: "Accept" }).click();
    await crop.waitFor({ state: "detached" });
    await dialog.locator('img[src^="data:image/png"]').first().waitFor();

    await dialog.getByRole("button", { name: "Add User" }).click();
    await a.page.getByPlaceholder("Search by name").fill("rIVE");
    await a.page.getByRole("menuitemcheckbox", { name: "Alex Rivera" }).click();
    await a.page.keyboard.press("Escape");
    await dialog.getByRole("button", { name: "Remove Alex Rivera" }).waitFor();

    const answered = a.page.waitForResponse(
      (response) => operationOf(response.request()) === "SetProject",
    );
    await submit.click();
    const created = (await (await answered).json()) as { data: { setProject: { id: string } } };
    const id = created.data.setProject.id;
    await dialog.waitFor({ state: "detached" });
    await expect.poll(() => new URL(a.page.url()).pathname).toBe(`/${id}`);

    const [variables] = sent(calls, "SetProject");
    expect(sent(calls, "SetProject")).toHaveLength(1);
    expect(variables.name).toBe(name);
    expect(SPACE_COLORS).toContain(variables.color);
    expect([...(variables.users as string[])].sort()).toEqual([a.id, b.id].sort());
    const logo = variables.logo as string;
    expect(logo).toMatch(/^data:image\/png;base64,/);
    expect(pngSize(logo)).toEqual({ width: 150, height: 150 });
    const [left, right] = await pixelsOf(a.page, logo, [
      [5, 75],
      [144, 75],
    ]);
    expect(near(left, RED), `left edge ${left}`).toBe(true);
    expect(near(right, BLUE), `right edge ${right}`).toBe(true);
    await spaceEntry(navA, name).locator('img[src^="data:image/png"]').waitFor();

    // The member's sidebar gets it pushed, pointing at the same space.
    await spaceEntry(navB, name).waitFor();
    expect(await spaceEntry(navB, name).getAttribute("href")).toBe(`/${id}`);

    // Renamed from the space menu's "Edit Space": the member sees the new name live.
    const renamed = `${name} renamed`;
    await spaceEntry(navA, name).hover();
    await navA.getByRole("button", { name: `More options for ${name}` }).click();
    await a.page.getByRole("menuitem", { name: "Edit Space" }).click();
    const edit = a.page.getByRole("dialog", { name: "Edit Space" });
    const editName = edit.getByPlaceholder("Type your space name here");
    expect(await editName.inputValue()).toBe(name);
    await edit.getByRole("button", { name: "Remove Alex Rivera" }).waitFor();
    await editName.fill(renamed);
    await edit.getByRole("button", { name: "Save Changes" }).click();
    await edit.waitFor({ state: "detached" });
    expect(new URL(a.page.url()).pathname).toBe(`/${id}`);
    const [edited] = sent(calls, "EdiProject");
    expect(edited).toMatchObject({ id, name: renamed });
    expect([...(edited.users as string[])].sort()).toEqual([a.id, b.id].sort());
    // Editing never sends a colour, and the logo stays what it was.
    expect(edited).not.toHaveProperty("color");
    if ("logo" in edited) expect(edited.logo).toBe(logo);
    const stored = (await spacesThroughApi(a.page, api())).find((space) => space.id === id);
    expect(stored).toMatchObject({ name: renamed, logo });

    await spaceEntry(navB, renamed).waitFor();
    expect(bLoads()).toBe(1);
    const live = await spaceOrder(navB);
    await b.page.reload();
    await openWithSpaces(b.page, api(), new URL(b.page.url()).pathname.slice(1));
    await spaceEntry(navB, renamed).waitFor();
    expect(await spaceOrder(navB)).toEqual(live);
    expect(sent(calls, "SetProject")).toHaveLength(1);

    await a.context.close();
    await b.context.close();
  }, 120_000);

  it("invites a new and a registered address, keeps the pending member disabled and through a later Send Invitation", async () => {
    const a = await signedInAs(stack.browser, api());
    screenshotsOnFailure("invite", a.page);
    await openWithSpaces(a.page, api());
    const alex = (await spacesThroughApi(a.page, api()))
      .flatMap((space) => space.users)
      .find((user) => user.email === ALEX)!;
    const name = freshName("Guest List");
    const id = await createSpaceThroughApi(a.page, api(), name, [alex.id]);
    const newcomer = `${name.split(" ").pop()}.newcomer@example.com`;
    await openWithSpaces(a.page, api(), id);
    const calls = recordOperations(a.page);

    const openInvite = async () => {
      await a.page.getByRole("button", { name: "Invite to Space" }).click();
      const dialog = a.page.getByRole("dialog", { name: "Invite Members" });
      await dialog.getByText("Invite team mates or guests to join this space").waitFor();
      return dialog;
    };
    let dialog = await openInvite();
    await dialog.getByText("You didn't add any new contact").waitFor();
    await dialog.getByRole("button", { name: "Remove Alex Rivera" }).waitFor();

    const email = dialog.getByRole("textbox", { name: /e-?mail/i });
    const add = dialog.getByRole("button", { name: "Add", exact: true });
    const addAddress = async (address: string, notice?: string) => {
      await email.fill(address);
      await add.click();
      if (notice) await dialog.getByText(notice).waitFor();
      else await dialog.getByText(address).waitFor();
    };
    await addAddress("", "Email is required");
    await addAddress(newcomer);
    await addAddress(newcomer, "Email already added as new contact");
    await addAddress("not an address", "Email invalid");
    // A registered account of the team: "Registered" is not JSON, the contact still goes in.
    await addAddress(SAM);
    expect(await dialog.getByText("You didn't add any new contact").count()).toBe(0);

    const saved = a.page.waitForResponse(
      (response) => operationOf(response.request()) === "EdiProject",
    );
    await dialog.getByRole("button", { name: "Send Invitation" }).click();
    expect(((await (await saved).json()) as { errors?: unknown }).errors).toBeUndefined();
    await dialog.waitFor({ state: "detached" });
    const [invited] = sent(calls, "EdiProject");
    expect(invited.id).toBe(id);
    expect([...(invited.users as string[])].sort()).toEqual([a.id, alex.id].sort());
    expect(invited.newusers).toEqual([{ email: newcomer }, { email: SAM }]);

    for (const address of [newcomer, SAM]) {
      const mails = await mailsTo(api(), address);
      expect(
        mails.some((mail) => mail.kind === "invitation" && mail.body.includes(name)),
        `invitation to ${address}`,
      ).toBe(true);
    }

    // The pending newcomer is listed, but cannot be taken off.
    dialog = await openInvite();
    const pending = dialog.getByText(newcomer, { exact: true });
    await pending.waitFor();
    expect(
      await pending.evaluate(
        (element) => element.closest('[aria-disabled="true"], :disabled') !== null,
      ),
    ).toBe(true);
    expect(await dialog.getByRole("button", { name: `Remove ${newcomer}` }).count()).toBe(0);

    // Taking Alex off sends the registered members again; the pending one stays.
    await dialog.getByRole("button", { name: "Remove Alex Rivera" }).click();
    const resaved = a.page.waitForResponse(
      (response) => operationOf(response.request()) === "EdiProject",
    );
    await dialog.getByRole("button", { name: "Send Invitation" }).click();
    await resaved;
    await dialog.waitFor({ state: "detached" });
    const members = (await spacesThroughApi(a.page, api())).find((space) => space.id === id)!.users;
    expect(members.map((user) => user.email).sort()).toEqual(
      ["demo@tessaloom.local", newcomer].sort(),
    );
    expect(members.find((user) => user.email === newcomer)?.isAuth).toBe(false);
    dialog = await openInvite();
    await dialog.getByText(newcomer, { exact: true }).waitFor();
    expect(await dialog.getByRole("button", { name: "Remove Alex Rivera" }).count()).toBe(0);
    await a.context.close();
  });

  it("leaves the first space from its menu onto the next one, while the other member keeps it", async () => {
    const a = await signedInAs(stack.browser, api());
    const b = await signedInAs(stack.browser, api(), ALEX);
    screenshotsOnFailure("leave", a.page, b.page);
    await openWithSpaces(a.page, api());
    const name = freshName("Short Stay");
    const id = await createSpaceThroughApi(a.page, api(), name, [b.id]);
    // First in A's list, so leaving it must not land on it again.
    const others = (await spacesThroughApi(a.page, api())).filter((space) => space.id !== id);
    const top = Math.min(1024, ...others.map((space) => space.position ?? 1024)) - 1000.5;
    const placed = await graphqlInPage(
      a.page,
      api(),
      "mutation ($p: ID!, $at: Float!) { updateSpacePosition(project: $p, position: $at) }",
      { p: id, at: top },
    );
    expect(placed.errors).toBeUndefined();

    const navA = await openWithSpaces(a.page, api(), id);
    const navB = await openWithSpaces(b.page, api());
    await spaceEntry(navB, name).waitFor();
    await waitForListeners(api(), "project", b.id);
    const before = await spaceOrder(navA);
    expect(before[0]).toBe(name);
    const next = others.find((space) => space.name === before[1])!;

    const menu = await rightClickMenu(a.page, navA, name);
    await menu.getByRole("menuitem", { name: "Leave Space" }).click();
    const confirm = a.page.getByRole("dialog", { name });
    await confirm.getByText("Are you sure you want to leave this Space?").waitFor();
    await confirm.getByRole("button", { name: "Cancel" }).waitFor();
    await confirm.getByRole("button", { name: "Leave", exact: true }).click();
    await confirm.waitFor({ state: "detached" });

    await expect.poll(() => new URL(a.page.url()).pathname).toBe(`/${next.id}`);
    await spaceEntry(navA, name).waitFor({ state: "detached" });
    expect(await spaceOrder(navA)).toEqual(before.slice(1));

    // B keeps the space, now without A.
    await expect
      .poll(async () =>
        (await spacesThroughApi(b.page, api()))
          .find((space) => space.id === id)
          ?.users.map((user) => user.id),
      )
      .toEqual([b.id]);
    expect(await spaceEntry(navB, name).count()).toBe(1);
    await openWithSpaces(b.page, api());
    await spaceEntry(navB, name).waitFor();
    await openWithSpaces(a.page, api(), next.id);
    expect(await spaceOrder(navA)).toEqual(before.slice(1));
    await a.context.close();
    await b.context.close();
  });
});
