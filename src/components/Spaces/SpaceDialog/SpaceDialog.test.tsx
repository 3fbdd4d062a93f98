import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useLocation } from "react-router-dom";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { TOAST_EVENT, type ToastDetail } from "@/cindera";
import DialogHost from "@/components/Dialogs/DialogHost";
import { useDashboardStore } from "@/components/stores/dashboard";
import { useLeaveConfirmation } from "@/hooks/spaces/leaveConfirmation";
import { useSpaceData } from "@/hooks/spaces/useSpaceData";
import {
  ServiceGate,
  providers,
  seededClient,
  signInAs,
  teamRecord,
  userRecord,
} from "@/hooks/testkit";
import { GET_PROJECTS } from "@/js/queries/spaces";
import { GET_USERS } from "@/js/queries/users";
import { SPACE_COLORS } from "@/js/utils/colors";

const member = (id: string, fields: Record<string, unknown> = {}) => ({
  __typename: "User",
  id,
  firstname: id,
  lastname: "Tester",
  profileImg: null,
  email: `${id}@tessaloom.local`,
  isAuth: true,
  ...fields,
});

function project(id: string, memberIds: string[], fields: Record<string, unknown> = {}) {
  return {
    __typename: "Project",
    id,
    name: `Space ${id}`,
    isPersonal: false,
    logo: "",
    color: "#34D7F8",
    position: null,
    updated: null,
    unread: 0,
    lastMessage: null,
    createdAt: "2026-03-01T00:00:00.000Z",
    users: memberIds.map((memberId) => member(memberId)),
    ...fields,
  };
}

let where = "";
function Probe() {
  where = useLocation().pathname;
  const { spaces } = useSpaceData(null, { skip: true });
  return <output data-testid="list">{spaces?.map((space) => space.id).join(",")}</output>;
}

function setup(
  teamUsers = [
    member("me"),
    member("bob"),
    member("new", { firstname: "", lastname: "", isAuth: false }),
  ],
) {
  const gate = new ServiceGate();
  const user = userRecord("me");
  signInAs(user);
  const team = teamRecord("t1", ["me", "bob"]);
  const client = seededClient(gate, { user, team, teams: [team] });
  client.writeQuery({ query: GET_USERS, data: { getUsers: teamUsers } });
  client.writeQuery({
    query: GET_PROJECTS,
    data: {
      getProjects: [
        project("home", ["me"], { isPersonal: true }),
        project("web", ["me", "bob"]),
        project("mkt", ["me"]),
      ],
    },
  });
  const Providers = providers(client, "/web");
  render(
    <Providers>
      <DialogHost />
      <Probe />
    </Providers>,
  );
  return gate;
}

const open = (payload?: unknown) =>
  act(() => useDashboardStore.getState().setModal("project", payload));

const nameField = () => screen.findByRole("textbox", { name: "Space name" });
const list = () => screen.getByTestId("list").textContent;

function openPicker() {
  fireEvent.keyDown(screen.getByRole("button", { name: "Add User" }), { key: "Enter" });
}

function answer(id: string, memberIds: string[], fields: Record<string, unknown> = {}) {
  return project(id, memberIds, fields);
}

beforeAll(async () => {
  // Loaded once up front, so no test waits for the dialog's first import.
  await import("./SpaceDialog");
  // The picker's menu measures itself.
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  } as unknown as typeof ResizeObserver;
});

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  cleanup();
  act(() => {
    useDashboardStore.setState({ modal: null });
    useLeaveConfirmation.getState().dismiss();
  });
  vi.restoreAllMocks();
});

describe("the space dialog", () => {
  it("refuses an empty name without sending anything; typing clears the error", async () => {
    const gate = setup();
    open();
    const field = await nameField();
    fireEvent.change(field, { target: { value: "   " } });
    fireEvent.click(screen.getByRole("button", { name: "Create Space" }));
    expect(await screen.findByText("Enter a valid name")).toBeTruthy();
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(gate.pending).toHaveLength(0);
    fireEvent.change(field, { target: { value: "D" } });
    expect(screen.queryByText("Enter a valid name")).toBeNull();
  });

  it("creates with the user, the chosen member, the drawn colour and the logo, then goes there", async () => {
    const gate = setup();
    open();
    expect(await screen.findByRole("dialog", { name: "New Space" })).toBeTruthy();
    fireEvent.change(await nameField(), { target: { value: "  Design  " } });
    openPicker();
    fireEvent.click(await screen.findByRole("menuitemcheckbox", { name: /bob/ }));
    fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
    fireEvent.click(screen.getByRole("button", { name: "Create Space" }));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(screen.getByRole("button", { name: "Create Space" }).getAttribute("aria-busy")).toBe(
      "true",
    );
    const operation = gate.confirm({ setProject: answer("new", ["me", "bob"]) });
    expect(operation.operationName).toBe("SetProject");
    const { color, ...rest } = operation.variables;
    expect(rest).toEqual({ name: "Design", users: ["me", "bob"], logo: "" });
    expect(SPACE_COLORS).toContain(color);
    await waitFor(() => expect(useDashboardStore.getState().modal).toBeNull());
    expect(where).toBe("/new");
    expect(list()?.split(",")).toContain("new");
  });

  it("stays open when the service refuses", async () => {
    const gate = setup();
    open();
    fireEvent.change(await nameField(), { target: { value: "Design" } });
    fireEvent.click(screen.getByRole("button", { name: "Create Space" }));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    gate.refuse("Space name must be 1 to 100 characters");
    await waitFor(() =>
      expect(
        screen.getByRole("button", { name: "Create Space" }).getAttribute("aria-busy"),
      ).toBeNull(),
    );
    expect(useDashboardStore.getState().modal?.type).toBe("project");
    expect(where).toBe("/web");
  });

  it("edits name and members, never the colour, and keeps an unchanged logo at home", async () => {
    const gate = setup();
    open(project("web", ["me", "bob"]));
    expect(await screen.findByRole("dialog", { name: "Edit Space" })).toBeTruthy();
    const field = await nameField();
    expect((field as HTMLInputElement).value).toBe("Space web");
    fireEvent.change(field, { target: { value: "Website" } });
    fireEvent.click(screen.getByRole("button", { name: "Remove bob Tester" }));
    // The user cannot take themselves out here.
    expect(screen.queryByRole("button", { name: "Remove me Tester" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    const operation = gate.confirm({ ediProject: answer("web", ["me"], { name: "Website" }) });
    expect(operation.operationName).toBe("EdiProject");
    expect(operation.variables).toEqual({ id: "web", name: "Website", users: ["me"] });
    await waitFor(() => expect(useDashboardStore.getState().modal).toBeNull());
    expect(where).toBe("/web");
  });

  it("does not add a member who has not registered, and says why", async () => {
    const toasts: ToastDetail[] = [];
    const listen = (event: Event) => toasts.push((event as CustomEvent<ToastDetail>).detail);
    window.addEventListener(TOAST_EVENT, listen);
    setup();
    open();
    await nameField();
    openPicker();
    fireEvent.click(await screen.findByRole("menuitemcheckbox", { name: /new@tessaloom.local/ }));
    window.removeEventListener(TOAST_EVENT, listen);
    fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
    expect(toasts.map((toast) => [toast.title, toast.description])).toEqual([
      [
        "User must register first",
        "This user needs to complete registration before being invited to a space.",
      ],
    ]);
    const chips = within(screen.getByRole("list", { name: "Members" })).getAllByRole("listitem");
    expect(chips.map((chip) => chip.textContent?.includes("me Tester"))).toEqual([true]);
  });

  it("says so when the user is the team's only member", async () => {
    setup([member("me")]);
    open();
    await nameField();
    openPicker();
    expect(await screen.findByText("You are the only member of the team.")).toBeTruthy();
  });

  it("leaves from the edit dialog after asking: gone at once, on to the next space", async () => {
    const gate = setup();
    open(project("web", ["me", "bob"]));
    await nameField();
    fireEvent.click(screen.getByRole("button", { name: "Leave Space" }));
    const question = await screen.findByRole("dialog", { name: "Space web" });
    expect(within(question).getByText("Are you sure you want to leave this Space?")).toBeTruthy();
    fireEvent.click(within(question).getByRole("button", { name: "Leave" }));
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(list()).toBe("home,mkt");
    expect(useDashboardStore.getState().modal).toBeNull();
    expect(where).toBe("/home");
    const operation = gate.confirm({ delProject: { __typename: "Project", id: "web" } });
    expect(operation.variables).toEqual({ project: "web" });
    await waitFor(() => expect(list()).toBe("home,mkt"));
  });
});
