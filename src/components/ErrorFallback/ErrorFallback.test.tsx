import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ErrorFallback } from "./ErrorFallback";

describe("the error screen", () => {
  afterEach(cleanup);

  it.each([
    [
      "a missing chunk offers a reload, since rendering again cannot fetch it",
      new TypeError("Failed to fetch dynamically imported module: https://x/assets/a.js"),
      "An error occurred: Failed to fetch dynamically imported module: https://x/assets/a.js",
      "Reload",
    ],
    [
      "a render failure offers another try",
      new TypeError("Cannot read properties of undefined"),
      "An error occurred: Cannot read properties of undefined",
      "Try again",
    ],
    [
      "a thrown non-error still gets a message",
      "boom",
      "An error occurred: Unknown error",
      "Try again",
    ],
  ])("%s", (_name, error, text, button) => {
    render(<ErrorFallback error={error} resetError={() => {}} />);
    expect(screen.getByText(text)).toBeTruthy();
    expect(screen.getByRole("button").textContent).toBe(button);
  });

  it("resets the boundary on Try again", () => {
    const reset = vi.fn();
    render(<ErrorFallback error={new Error("x")} resetError={reset} />);
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(reset).toHaveBeenCalledOnce();
  });
});
