import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, render, screen } from "@testing-library/react";
import { Experiments } from "./experiments";
import { ExperimentsProvider } from "./ExperimentsProvider";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function client(clientKey: string) {
  return new Experiments({
    clientKey,
    development: false,
    initialUser: () => ({ userID: "anonymous" }),
    // A vendor that never answers.
    load: () => new Promise(() => {}),
    timeoutMs: 3000,
  });
}

describe("experiments provider", () => {
  it("renders the app at once when no client is configured", () => {
    render(
      <ExperimentsProvider client={client("")}>
        <p>app</p>
      </ExperimentsProvider>,
    );
    expect(screen.getByText("app")).toBeTruthy();
  });

  it("renders the app after the time-out when the client never starts", async () => {
    vi.useFakeTimers();
    render(
      <ExperimentsProvider client={client("key")}>
        <p>app</p>
      </ExperimentsProvider>,
    );
    expect(screen.queryByText("app")).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(3000));
    expect(screen.getByText("app")).toBeTruthy();
  });
});
