import { applyTheme, type ThemeMode } from "@/cindera";

export const DARK_MODE_KEY = "darkmode";

/** The account-entry pages are always light; elsewhere the stored preference decides. */
export function themeForPath(pathname: string, darkmode: string | null): ThemeMode {
  if (pathname.startsWith("/signin") || pathname.startsWith("/signup")) return "light";
  return darkmode === "true" ? "dark" : "light";
}

function storedDarkMode(): string | null {
  try {
    return window.localStorage.getItem(DARK_MODE_KEY);
  } catch {
    return null;
  }
}

/** Sets the palette before the first render, so the page never flashes the wrong one. */
export function initializeTheme(
  pathname: string = window.location.pathname,
  darkmode: string | null = storedDarkMode(),
  root: HTMLElement = document.documentElement,
): ThemeMode {
  const mode = themeForPath(pathname, darkmode);
  applyTheme(mode, root);
  return mode;
}
