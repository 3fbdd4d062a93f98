import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { useDashboardStore } from "@/components/stores/dashboard";
import DialogHost from "./DialogHost";

describe("the dialog host", () => {
  afterEach(() => {
    cleanup();
    act(() => useDashboardStore.setState({ modal: null }));
  });

  it.each([
    ["task", "New Task"],
    ["event", "New Event"],
    ["inviteTeam", "Invite to Team"],
    ["syncCalendar", "Sync Calendars"],
  ])("answers %s, whose screen comes later, with a labelled dialog that closes", (type, title) => {
    render(<DialogHost />);
    act(() => useDashboardStore.getState().setModal(type));
    expect(screen.getByRole("dialog", { name: title })).toBeTruthy();
    expect(screen.getByText("Coming soon")).toBeTruthy();
    fireEvent.click(screen.getAllByRole("button", { name: "Close" })[0]);
    expect(useDashboardStore.getState().modal).toBeNull();
  });

  it.each(["nothing-like-this", "toString"])("shows nothing for the unknown kind %s", (type) => {
    render(<DialogHost />);
    act(() => useDashboardStore.getState().setModal(type));
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
