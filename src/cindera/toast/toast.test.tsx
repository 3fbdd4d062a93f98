import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { DEFAULT_TOAST_DURATION, TOAST_EVENT, readToastDetail, showToast } from "./channel";
import { Toaster } from "./Toaster";
import { TOAST_EXIT_MS } from "./ToastItem";

function captureToastEvents() {
  const seen: CustomEvent[] = [];
  const listener = (event: Event) => seen.push(event as CustomEvent);
  window.addEventListener(TOAST_EVENT, listener);
  return { seen, stop: () => window.removeEventListener(TOAST_EVENT, listener) };
}

describe("showToast event", () => {
  it("dispatches exactly the six toast fields, defaulting variant and the 5000 ms duration", () => {
    const capture = captureToastEvents();
    showToast({ title: "Saved" });
    capture.stop();
    expect(capture.seen).toHaveLength(1);
    expect(capture.seen[0].type).toBe("showToast");
    expect(Object.keys(capture.seen[0].detail).sort()).toEqual(
      ["action", "description", "duration", "icon", "title", "variant"].sort(),
    );
    expect(capture.seen[0].detail).toMatchObject({
      variant: "info",
      title: "Saved",
      duration: 5000,
    });
    expect(DEFAULT_TOAST_DURATION).toBe(5000);
  });

  it("passes an explicit duration and action through unchanged", () => {
    const capture = captureToastEvents();
    const onClick = () => {};
    showToast({ variant: "error", duration: 50000, action: { text: "Open", onClick } });
    capture.stop();
    expect(capture.seen[0].detail).toMatchObject({
      variant: "error",
      duration: 50000,
      action: { text: "Open", onClick },
    });
  });
});

describe("readToastDetail tolerates hand-made events", () => {
  const onClick = () => {};
  it.each([
    ["not an object", "oops", null],
    ["unknown variant reads as info", { variant: "fancy" }, { variant: "info", duration: 5000 }],
    ["missing duration gets the default", { variant: "success" }, { duration: 5000 }],
    ["negative duration gets the default", { duration: -1 }, { duration: 5000 }],
    ["NaN duration gets the default", { duration: Number.NaN }, { duration: 5000 }],
    ["Infinity stays (sticky toast)", { duration: Infinity }, { duration: Infinity }],
    ["action without onClick is dropped", { action: { text: "Open" } }, { action: undefined }],
    [
      "action named by label is kept",
      { action: { label: "Open", onClick } },
      { action: { text: "Open", onClick } },
    ],
  ])("%s", (_name, raw, expected) => {
    const detail = readToastDetail(raw);
    if (expected === null) expect(detail).toBeNull();
    else expect(detail).toMatchObject(expected);
  });
});

describe("Toaster", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
  });

  const raise = (options: Parameters<typeof showToast>[0]) => act(() => showToast(options));
  const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));

  it("shows a toast and removes it after its duration, not before", () => {
    render(<Toaster />);
    raise({ title: "Team", description: "You have successfully left the team" });
    expect(screen.getByText("You have successfully left the team")).toBeTruthy();
    advance(4900);
    expect(screen.queryByText("Team")).not.toBeNull();
    advance(100 + TOAST_EXIT_MS);
    expect(screen.queryByText("Team")).toBeNull();
  });

  it("keeps a long toast for its own duration", () => {
    render(<Toaster />);
    raise({ title: "Ada: hello", duration: 50000 });
    advance(DEFAULT_TOAST_DURATION + TOAST_EXIT_MS + 100);
    expect(screen.queryByText("Ada: hello")).not.toBeNull();
    advance(50000);
    expect(screen.queryByText("Ada: hello")).toBeNull();
  });

  it("pauses the clock while hovered and resumes with the time left", () => {
    render(<Toaster />);
    raise({ title: "Paused" });
    advance(3000);
    const list = screen.getByRole("list");
    fireEvent.mouseEnter(list);
    advance(10000);
    expect(screen.queryByText("Paused")).not.toBeNull();
    fireEvent.mouseLeave(list);
    advance(1900);
    expect(screen.queryByText("Paused")).not.toBeNull();
    advance(100 + TOAST_EXIT_MS);
    expect(screen.queryByText("Paused")).toBeNull();
  });

  it("runs the action once and closes the toast", () => {
    const onClick = vi.fn();
    render(<Toaster />);
    raise({ title: "New message", action: { text: "Open", onClick } });
    fireEvent.click(screen.getByRole("button", { name: "Open" }));
    expect(onClick).toHaveBeenCalledTimes(1);
    advance(TOAST_EXIT_MS);
    expect(screen.queryByText("New message")).toBeNull();
  });

  it("closes on the translated dismiss button and announces in a live region", () => {
    render(<Toaster />);
    raise({ variant: "error", title: "Error", description: "Wrong Url." });
    expect(screen.getByRole("region", { name: "Notifications" })).toBeTruthy();
    expect(screen.getByRole("list").getAttribute("aria-live")).toBe("polite");
    fireEvent.click(screen.getByRole("button", { name: "Dismiss notification" }));
    advance(TOAST_EXIT_MS);
    expect(screen.queryByText("Wrong Url.")).toBeNull();
  });

  it("keeps at most `limit` toasts, dropping the oldest", () => {
    render(<Toaster limit={2} />);
    raise({ title: "first" });
    raise({ title: "second" });
    raise({ title: "third" });
    expect(screen.queryByText("first")).toBeNull();
    expect(screen.getByText("second")).toBeTruthy();
    expect(screen.getByText("third")).toBeTruthy();
  });

  it("shows a picture address given as icon", () => {
    const { container } = render(<Toaster />);
    raise({ title: "Logo", icon: "/images/logos/Logo.svg" });
    expect(container.querySelector("img")?.getAttribute("src")).toBe("/images/logos/Logo.svg");
  });
});
