import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { Button } from "./Button";
import { Dialog } from "./Dialog";

function Harness() {
  const [open, setOpen] = useState(true);
  return (
    <>
      <span data-testid="state">{open ? "open" : "closed"}</span>
      <Dialog
        open={open}
        onOpenChange={setOpen}
        title="Delete task"
        description="This cannot be undone."
      >
        <Button>Delete</Button>
      </Dialog>
    </>
  );
}

describe("Dialog", () => {
  afterEach(cleanup);

  it("is named by its title and described by its description", () => {
    render(<Harness />);
    const dialog = screen.getByRole("dialog", { name: "Delete task" });
    const describedBy = dialog.getAttribute("aria-describedby");
    expect(describedBy && document.getElementById(describedBy)?.textContent).toBe(
      "This cannot be undone.",
    );
  });

  it("closes on Escape", () => {
    render(<Harness />);
    fireEvent.keyDown(screen.getByRole("dialog"), { key: "Escape" });
    expect(screen.getByTestId("state").textContent).toBe("closed");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("closes on its close button, which has a translated name", () => {
    render(<Harness />);
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(screen.getByTestId("state").textContent).toBe("closed");
  });

  it("moves focus inside when it opens", () => {
    render(<Harness />);
    expect(screen.getByRole("dialog").contains(document.activeElement)).toBe(true);
  });
});
