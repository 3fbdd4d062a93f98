import { ApolloProvider } from "@apollo/client";
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { MemoryRouter } from "react-router-dom";
import { TOAST_EVENT, type ToastDetail } from "@/cindera";
import { useDashboardStore } from "@/components/stores/dashboard";
import { ServiceGate, seededClient, signInAs, teamRecord, userRecord } from "@/hooks/testkit";
import { GET_PROJECTS } from "@/js/queries/spaces";
import InviteMembersDialog, { inviteLink } from "./InviteMembersDialog";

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

function space(
  id: string,
  users: ReturnType<typeof member>[],
  fields: Record<string, unknown> = {},
) {
  return {
    __typename: "Project",
    id,
    name: id,
    isPersonal: false,
    logo: null,
    color: "#4F46E5",
    position: null,
    updated: null,
    unread: 0,
    lastMessage: null,
    createdAt: "2026-03-01T00:00:00.000Z",
    users,
    ...fields,
  };
}

const pending = member("inv", {
  firstname: null,
  lastname: null,
  email: "inv@example.com",
  isAuth: false,
});
const web = space("Web", [member("me"), member("bo"), pending]);

function setup() {
  const gate = new ServiceGate();
  const user = userRecord("me");
  signInAs(user);
  const team = teamRecord("t1", ["me", "bo"]);
  const client = seededClient(gate, { user, team, teams: [team] });
  client.writeQuery({
    query: GET_PROJECTS,
    data: {
      getProjects: [
        space("Docs", [member("me")], { position: 100 }),
        web,
        space("Mine", [member("me")], { isPersonal: true }),
      ],
    },
  });
  act(() => useDashboardStore.getState().setModal("inviteUser", "Web"));
  render(
    <ApolloProvider client={client}>
      <MemoryRouter>
        <InviteMembersDialog />
      </MemoryRouter>
    </ApolloProvider>,
  );
  return gate;
}

const sendButton = () => screen.getByRole("button", { name: "Send Invitation" });
const highlighted = () => sendButton().className.includes("bg-primary ");
const chips = () =>
  within(screen.getByRole("list", { name: "Members" }))
    .getAllByRole("listitem")
    .filter((item) => item.querySelector("[title]"))
    .map((item) => [
      item.querySelector("[title]")!.textContent,
      item.getAttribute("aria-disabled") === "true",
    ]);

async function addEmail(gate: ServiceGate, email: string, answer?: string) {
  fireEvent.change(screen.getByRole("textbox", { name: "Email address" }), {
    target: { value: email },
  });
  fireEvent.click(screen.getByRole("button", { name: "Add" }));
  if (answer === undefined) return undefined;
  await waitFor(() => expect(gate.pending).toHaveLength(1));
  const operation = gate.confirm({ checkEmail: answer });
  await waitFor(() =>
    expect(screen.getByRole("button", { name: "Add" })).toHaveProperty("disabled", false),
  );
  return operation;
}

beforeEach(() => {
  useDashboardStore.setState({ modal: null });
});
afterEach(cleanup);

describe("the invite dialog", () => {
  it("offers the other spaces, the personal one first", async () => {
    setup();
    const picker = await screen.findByRole("button", { name: "Choose a Space: Web" });
    fireEvent.keyDown(picker, { key: "Enter" });
    const items = within(screen.getByRole("menu")).getAllByRole("menuitem");
    const named = (name: string) => screen.getByRole("menuitem", { name });
    expect(items).toEqual([named("Mine"), named("Docs")]);
    fireEvent.click(items[1]);
    await screen.findByRole("button", { name: "Choose a Space: Docs" });
    expect(chips()).toEqual([["me Tester", false]]);
  });

  it("shows registered members removable and pending invitees disabled, by address when unnamed", async () => {
    setup();
    await screen.findByRole("list", { name: "Members" });
    expect(chips()).toEqual([
      ["me Tester", false],
      ["bo Tester", false],
      ["inv@example.com", true],
    ]);
    expect(screen.queryByRole("button", { name: "Remove inv@example.com" })).toBeNull();
    expect(highlighted()).toBe(false);
    fireEvent.click(screen.getByRole("button", { name: "Remove bo Tester" }));
    expect(highlighted()).toBe(true);
  });

  it.each([
    ["", "Email is required"],
    ["not-an-address", "Email invalid"],
  ])("refuses %j with %s, asking nothing", async (email, message) => {
    const gate = setup();
    await addEmail(gate, email);
    expect(await screen.findByText(message)).toBeTruthy();
    expect(gate.pending).toHaveLength(0);
    expect(screen.getByText("You didn't add any new contact")).toBeTruthy();
  });

  it("adds a registered address, refuses it twice, and sends it with the pending members kept", async () => {
    const gate = setup();
    await screen.findByRole("list", { name: "Members" });
    const check = await addEmail(gate, "dee@example.com", "Registered");
    expect(check?.variables).toEqual({ email: "dee@example.com" });
    const contacts = screen.getByRole("list", { name: "New contacts" });
    expect(within(contacts).getByText("dee@example.com")).toBeTruthy();
    expect(highlighted()).toBe(true);

    await addEmail(gate, "dee@example.com");
    expect(await screen.findByText("Email already added as new contact")).toBeTruthy();

    fireEvent.click(sendButton());
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    const sent = gate.confirm({ ediProject: web });
    expect(sent.operationName).toBe("EdiProject");
    expect(sent.variables).toEqual({
      id: "Web",
      users: ["me", "bo", "inv"],
      newusers: [{ email: "dee@example.com" }],
    });
    await waitFor(() => expect(useDashboardStore.getState().modal).toBeNull());
  });

  it("stays open when the service refuses the invitation", async () => {
    const gate = setup();
    await screen.findByRole("list", { name: "Members" });
    vi.spyOn(console, "error").mockImplementation(() => {});
    fireEvent.click(sendButton());
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    gate.refuse("A space needs at least one member");
    await waitFor(() => expect(sendButton()).toHaveProperty("disabled", false));
    expect(useDashboardStore.getState().modal).toEqual({ type: "inviteUser", file: "Web" });
  });

  it("copies the space's invite link in the inviter's name", async () => {
    setup();
    const writeText = vi.fn().mockResolvedValue(undefined);
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    const toasts: ToastDetail[] = [];
    const listen = (event: Event) => toasts.push((event as CustomEvent<ToastDetail>).detail);
    window.addEventListener(TOAST_EVENT, listen);
    fireEvent.click(await screen.findByRole("button", { name: "Copy Invite Link" }));
    await waitFor(() => expect(toasts).toHaveLength(1));
    window.removeEventListener(TOAST_EVENT, listen);
    expect(writeText).toHaveBeenCalledWith(`${window.location.origin}/signup/invite/Web/me`);
    expect(toasts[0]).toMatchObject({ variant: "success", title: "Link copied" });
    expect(inviteLink("https://a.b", "s", "u")).toBe("https://a.b/signup/invite/s/u");
  });
});
