import { ApolloClient, ApolloLink, ApolloProvider, InMemoryCache } from "@apollo/client";
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { MemoryRouter, useLocation } from "react-router-dom";
import { useDashboardStore } from "@/components/stores/dashboard";
import { useLeaveConfirmation } from "@/hooks/spaces/leaveConfirmation";
import type { SidebarSpace } from "@/hooks/spaces/useSidebarSpaces";
import { SpaceItem } from "./SpaceItem";

const shared: SidebarSpace = {
  __typename: "Project",
  id: "web",
  name: "Website",
  isPersonal: false,
};
const personal: SidebarSpace = { __typename: "Project", id: "me", name: "Mine", isPersonal: true };

function Where() {
  return <output aria-label="address">{useLocation().pathname}</output>;
}

function renderItem(space: SidebarSpace) {
  const client = new ApolloClient({ cache: new InMemoryCache(), link: ApolloLink.empty() });
  render(
    <ApolloProvider client={client}>
      <MemoryRouter initialEntries={["/overview/docs"]}>
        <ul>
          <SpaceItem
            space={space}
            category="docs"
            active={false}
            expandable
            expanded={false}
            onToggle={() => {}}
            onStep={() => {}}
            handleRef={() => {}}
            mark={null}
            dragging={false}
            rowProps={{}}
          />
        </ul>
        <Where />
      </MemoryRouter>
    </ApolloProvider>,
  );
  return screen.getByRole("link", { name: space.name! });
}

const menuItems = () =>
  within(screen.getByRole("menu"))
    .getAllByRole("menuitem")
    .map((item) => item.textContent);

beforeEach(() => {
  useDashboardStore.setState({ modal: null, chatId: null });
  useLeaveConfirmation.setState({ space: null });
});
afterEach(cleanup);

describe("the space menu", () => {
  it.each([
    ["a shared space", shared, ["Open", "Open Chat", "Edit Space", "Invite Users", "Leave Space"]],
    ["the personal space", personal, ["Open", "Open Chat", "Edit Space", "Invite Users"]],
  ])("opens on a right-click on %s", (_case, space, items) => {
    const link = renderItem(space);
    fireEvent.contextMenu(link, { clientX: 40, clientY: 60 });
    expect(screen.getByRole("menu", { name: `More options for ${space.name}` })).toBeTruthy();
    expect(menuItems()).toEqual(items);
  });

  it("has a button on a shared space only, and a drag handle on both", () => {
    renderItem(shared);
    expect(screen.getByRole("button", { name: "More options for Website" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Move Website" })).toBeTruthy();
    cleanup();
    renderItem(personal);
    expect(screen.queryByRole("button", { name: "More options for Mine" })).toBeNull();
    expect(screen.getByRole("button", { name: "Move Mine" })).toBeTruthy();
  });

  it.each([
    ["Open", () => expect(screen.getByLabelText("address").textContent).toBe("/web/docs")],
    ["Open Chat", () => expect(useDashboardStore.getState().chatId).toBe("web")],
    [
      "Edit Space",
      () => expect(useDashboardStore.getState().modal).toEqual({ type: "project", file: shared }),
    ],
    [
      "Invite Users",
      () => expect(useDashboardStore.getState().modal).toEqual({ type: "inviteUser", file: "web" }),
    ],
    ["Leave Space", () => expect(useLeaveConfirmation.getState().space).toBe(shared)],
  ])("runs %s", (name, check) => {
    fireEvent.contextMenu(renderItem(shared), { clientX: 40, clientY: 60 });
    fireEvent.click(screen.getByRole("menuitem", { name }));
    check();
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("opens from the keyboard on the focused entry and gives focus back on Escape", async () => {
    const link = renderItem(personal);
    act(() => link.focus());
    fireEvent.keyDown(link, { key: "F10", shiftKey: true });
    const menu = screen.getByRole("menu");
    fireEvent.keyDown(menu, { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
    await waitFor(() => expect(document.activeElement).toBe(link));
  });
});
