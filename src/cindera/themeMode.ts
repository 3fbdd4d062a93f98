export type ThemeMode = "light" | "dark";

/**
 * Switches the document between the light and dark palettes. The palettes key on
 * `data-theme` on <html>; the `dark` class is kept in step for code that reads it.
 */
export function applyTheme(mode: ThemeMode, root: HTMLElement = document.documentElement): void {
  root.setAttribute("data-theme", mode);
  root.classList.toggle("dark", mode === "dark");
}

export function currentTheme(root: HTMLElement = document.documentElement): ThemeMode {
  return root.getAttribute("data-theme") === "dark" || root.classList.contains("dark")
    ? "dark"
    : "light";
}
