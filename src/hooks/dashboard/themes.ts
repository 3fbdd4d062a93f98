// The sidebar palettes a user picks by their `theme` id.

export interface Palette {
  id: string;
  name: string;
  main: string;
  second: string;
  secondary: { light: string; dark: string };
  secondaryHover: { light: string; dark: string };
}

export const DEFAULT_THEME = "default";
const HOVER = "rgba(255, 255, 255, 0.15)";
const ACTIVE = "rgba(255, 255, 255, 0.25)";

function palette(
  id: string,
  name: string,
  main: string,
  second: string,
  [secondaryLight, secondaryDark]: [string, string],
  [hoverLight, hoverDark]: [string, string],
): Palette {
  return {
    id,
    name,
    main,
    second,
    secondary: { light: secondaryLight, dark: secondaryDark },
    secondaryHover: { light: hoverLight, dark: hoverDark },
  };
}

export const PALETTES: readonly Palette[] = [
  palette(
    "default",
    "Stone Grey",
    "#3F3F46",
    "#52525B",
    ["#FAFAFA", "#27272A"],
    ["#F4F4F5", "#3F3F46"],
  ),
  palette(
    "indigo",
    "Midnight Indigo",
    "#1E1B4B",
    "#312E81",
    ["#EEF2FF", "#141233"],
    ["#E0E7FF", "#1E1B4B"],
  ),
  palette(
    "emerald",
    "Deep Emerald",
    "#064E3B",
    "#047857",
    ["#ECFDF5", "#043629"],
    ["#D1FAE5", "#064E3B"],
  ),
  palette(
    "plum",
    "Royal Plum",
    "#2E1065",
    "#581C87",
    ["#F5F3FF", "#1E0B42"],
    ["#EDE9FE", "#2E1065"],
  ),
  palette(
    "slate",
    "Slate Ocean",
    "#0F172A",
    "#1E293B",
    ["#F1F5F9", "#020617"],
    ["#E2E8F0", "#0F172A"],
  ),
  palette(
    "crimson",
    "Dark Crimson",
    "#450A0A",
    "#7F1D1D",
    ["#FEF2F2", "#2D0606"],
    ["#FECACA", "#450A0A"],
  ),
  palette(
    "teal",
    "Charcoal Teal",
    "#134E4A",
    "#0F766E",
    ["#F0FDFA", "#0D3331"],
    ["#CCFBF1", "#134E4A"],
  ),
  palette(
    "rose",
    "Rose Blush",
    "#9D174D",
    "#BE185D",
    ["#FDF2F8", "#6B0F35"],
    ["#FCE7F3", "#9D174D"],
  ),
];

/** The user's palette; a missing or unknown id gives the default. */
export function paletteFor(id: string | null | undefined): Palette {
  return PALETTES.find((entry) => entry.id === id) ?? PALETTES[0];
}

export type ThemeVariables = Record<
  | "--theme-main"
  | "--theme-gradient-from"
  | "--theme-gradient-to"
  | "--theme-hover"
  | "--theme-active"
  | "--theme-secondary"
  | "--theme-secondary-hover",
  string
>;

/** The style variables the dashboard's root exposes for a palette and a mode. */
export function themeVariables(entry: Palette, dark: boolean): ThemeVariables {
  const mode = dark ? "dark" : "light";
  return {
    "--theme-main": entry.main,
    "--theme-gradient-from": entry.main,
    "--theme-gradient-to": entry.second,
    "--theme-hover": HOVER,
    "--theme-active": ACTIVE,
    "--theme-secondary": entry.secondary[mode],
    "--theme-secondary-hover": entry.secondaryHover[mode],
  };
}
