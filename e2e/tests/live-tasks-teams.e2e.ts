import { describe, expect, it } from "vitest";
import type { BrowserContext, Page } from "playwright-core";
import { useServiceAndBrowser } from "../fixtures/stack";
import {
  countDocumentLoads,
  graphqlInPage,
  signInThroughApi,
  waitForListeners,
  waitForRenderedPage,
  type GraphQLAnswer,
} from "../fixtures/session";

const ALEX = "alex@tessaloom.local";
const DEMO_PASSWORD = "tessaloom-demo";
const LAST_TEAM = "This is your last Team. You cannot leave your last team.";

const SET_TASK = `mutation SetTask($name: String!, $project: ID, $users: [ID!]) {
  setTask(name: $name, project: $project, users: $users) { id name }
}`;

interface Login {
  login: { user: { id: string; team: { id: string } } };
}

describe("live tasks and team settings", () => {
  const stack = useServiceAndBrowser();

  /** A signed-in context whose page is on the origin without the app loaded. */
  async function signedIn(email?: string) {
    const context = await stack.browser.newContext();
    const login = await signInThroughApi(context, stack.service.url, email, email && DEMO_PASSWORD);
    expect(login.errors).toBeUndefined();
    const { user } = (login.data as unknown as Login).login;
    const page = await context.newPage();
    await page.goto(`${stack.service.url}robots.txt`);
    return { context, page, user: user.id, team: user.team.id };
  }

  /**
   * A signed-in dashboard on a path, once `ready` shows the screen and the
   * page's task subscription is registered.
   */
  async function dashboard(
    path: string,
    ready: (page: Page) => Promise<unknown>,
    email?: string,
  ): Promise<{ context: BrowserContext; page: Page; user: string; team: string }> {
    const session = await signedIn(email);
    const socket = session.page.waitForEvent("websocket");
    await session.page.goto(`${stack.service.url}${path}`);
    await waitForRenderedPage(session.page);
    await ready(session.page);
    await socket;
    await waitForListeners(stack.service.url, "task", session.team);
    return session;
  }

  async function spaceId(page: Page, name: string): Promise<string> {
    const answer: GraphQLAnswer<{ getProjects: { id: string; name: string }[] }> =
      await graphqlInPage(page, stack.service.url, "query Spaces { getProjects { id name } }");
    const space = answer.data?.getProjects.find((entry) => entry.name === name);
    if (!space) throw new Error(`no space named ${name}`);
    return space.id;
  }

  const taskList = (page: Page) =>
    page.getByRole("region", { name: "Tasks" }).getByRole("list", { name: "Tasks" });

  it("shows a task a teammate creates in a shared space without a reload", async () => {
    const b = await signedIn(ALEX);
    const web = await spaceId(b.page, "Website Relaunch");
    const a = await dashboard(`${web}/tasks`, (page) =>
      taskList(page).getByText("Draft the new homepage copy", { exact: true }).waitFor(),
    );
    const loads = countDocumentLoads(a.page);
    // Marketing's tasks stay out of this space's list.
    await expect(
      taskList(a.page).getByText("Plan the launch newsletter", { exact: true }).count(),
    ).resolves.toBe(0);

    const created = await graphqlInPage<{ setTask: { id: string } }>(
      b.page,
      stack.service.url,
      SET_TASK,
      { name: "Write the launch announcement", project: web, users: [b.user] },
    );
    expect(created.errors).toBeUndefined();

    const row = taskList(a.page).getByRole("listitem").filter({
      hasText: "Write the launch announcement",
    });
    await row.waitFor();
    await row.getByRole("group", { name: "Assigned to Alex Rivera" }).waitFor();
    expect(loads()).toBe(0);
    expect(new URL(a.page.url()).pathname).toBe(`/${web}/tasks`);
    await a.context.close();
    await b.context.close();
  });

  it("refuses to let the demo user leave their only team, sending nothing", async () => {
    const a = await dashboard("overview/profile/team-settings", (page) =>
      page.getByRole("region", { name: "General" }).waitFor(),
    );
    const leaveRequests: string[] = [];
    a.page.on("request", (request) => {
      if ((request.postData() ?? "").includes("leaveTeam")) leaveRequests.push(request.url());
    });
    const screen = a.page.getByRole("region", { name: "General" });
    const leave = screen.getByRole("button", { name: "Leave Team" });
    // Enabled once the team list is known; the click waits for that.
    await leave.click();

    const dialog = a.page.getByRole("dialog", { name: "Tessaloom Demo" });
    await dialog.getByText("Are you sure you want to leave this Team?").waitFor();
    await dialog.getByRole("button", { name: "Leave Team" }).click();

    await a.page.getByText(LAST_TEAM).first().waitFor();
    await dialog.waitFor({ state: "detached" });
    expect(leaveRequests).toEqual([]);
    expect(new URL(a.page.url()).pathname).toBe("/overview/profile/team-settings");

    const teams: GraphQLAnswer<{ getTeams: { name: string }[]; getTeam: { name: string } }> =
      await graphqlInPage(a.page, stack.service.url, "{ getTeams { name } getTeam { name } }");
    expect(teams.errors).toBeUndefined();
    expect(teams.data?.getTeams.map((team) => team.name)).toEqual(["Tessaloom Demo"]);
    expect(teams.data?.getTeam.name).toBe("Tessaloom Demo");
    await a.context.close();
  });
});
