import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { EDIT_SETTLE_MS, useEditText } from "./useEditText";

function Name({ onSave }: { onSave: (text: string) => void }) {
  const { ref, startEditing, editableProps } = useEditText<HTMLSpanElement>(onSave);
  return (
    <>
      <span ref={ref} data-testid="name" {...editableProps}>
        Old name
      </span>
      <button onClick={startEditing}>Rename</button>
      <div data-testid="outside" />
    </>
  );
}

function setup() {
  const onSave = vi.fn();
  render(<Name onSave={onSave} />);
  const name = screen.getByTestId("name");
  act(() => screen.getByText("Rename").click());
  act(() => vi.advanceTimersByTime(20));
  return { onSave, name };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("useEditText", () => {
  it("makes the name editable and focused; Enter saves the text without trailing line breaks, once", () => {
    const { onSave, name } = setup();
    expect([name.getAttribute("contenteditable"), document.activeElement]).toEqual(["true", name]);
    name.textContent = "New name\n\n";
    fireEvent.keyDown(name, { key: "Enter" });
    expect(onSave.mock.calls).toEqual([["New name"]]);
    expect(name.getAttribute("contenteditable")).toBe("false");
  });

  it.each([
    ["Shift+Enter", { key: "Enter", shiftKey: true }],
    ["Enter while an input method composes", { key: "Enter", isComposing: true }],
  ])("%s does not save", (_case, key) => {
    const { onSave, name } = setup();
    fireEvent.keyDown(name, key);
    expect(onSave).not.toHaveBeenCalled();
  });

  it("Escape puts the old text back without saving", () => {
    const { onSave, name } = setup();
    name.textContent = "Typo";
    fireEvent.keyDown(name, { key: "Escape" });
    expect([onSave.mock.calls.length, name.textContent]).toEqual([0, "Old name"]);
  });

  it("a press outside saves only once the edit has settled", () => {
    const { onSave, name } = setup();
    name.textContent = "Clicked away";
    fireEvent.mouseDown(screen.getByTestId("outside"));
    expect(onSave).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(EDIT_SETTLE_MS));
    fireEvent.mouseDown(screen.getByTestId("outside"));
    expect(onSave.mock.calls).toEqual([["Clicked away"]]);
  });

  it("keeps arrow keys to itself while editing", () => {
    const { name } = setup();
    const outer = vi.fn();
    document.addEventListener("keydown", outer);
    fireEvent.keyDown(name, { key: "ArrowLeft" });
    document.removeEventListener("keydown", outer);
    expect(outer).not.toHaveBeenCalled();
  });
});
