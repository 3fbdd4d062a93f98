/** State icon colours; icon n (1 to 12) takes entry n − 1. */
export const ICON_COLORS = [
  "#fb8c72",
  "#0ac9ef",
  "#fcb504",
  "#05d677",
  "#d867c7",
  "#d5e1e4",
  "#05d6a2",
  "#47a1ed",
  "#9aafb4",
  "#ff3d67",
  "#ffcc4c",
  "#1b79df",
] as const;

const DEFAULT_ICON_COLOR = ICON_COLORS[5];

/** The colour of a task state's icon number; unknown icons are grey. */
export function colorsIcon(icon: number | null | undefined): string {
  if (typeof icon !== "number" || !Number.isInteger(icon) || icon < 1 || icon > 12) {
    return DEFAULT_ICON_COLOR;
  }
  return ICON_COLORS[icon - 1];
}

export const SPACE_COLORS = [
  "#FB8C72",
  "#34D7F8",
  "#D867C7",
  "#FBD067",
  "#47A1ED",
  "#4ED297",
  "#D5E1E4",
] as const;

/** Tag backgrounds; the text colour of each sits at the same place of TAG_TEXT_COLORS. */
export const TAG_COLORS = [
  "#EEEBFF",
  "#EBF6FF",
  "#E6F7E6",
  "#FFE6E6",
  "#FFEDE6",
  "#FFFFE6",
  "#F2E6FF",
  "#FFE6F2",
  "#E6E6E6",
  "#E6F2FF",
  "#E6FFE6",
  "#FFF5E6",
] as const;

export const TAG_TEXT_COLORS = [
  "#3251DF",
  "#3290DF",
  "#388E3C",
  "#DF3290",
  "#DF325D",
  "#DF9032",
  "#9032DF",
  "#DF3290",
  "#5DDF32",
  "#3290DF",
  "#1B5E20",
  "#DF5D32",
] as const;

const DEFAULT_TAG_TEXT_COLOR = "#09323Ade";

function pick<T>(list: readonly T[]): T {
  return list[Math.min(list.length - 1, Math.floor(Math.random() * list.length))];
}

/** A random colour for a new space. */
export function rcolor(): string {
  return pick(SPACE_COLORS);
}

/** A random background for a new tag. */
export function rcolorTags(): string {
  return pick(TAG_COLORS);
}

/** The text colour that goes with a tag background. */
export function getTagColor(background: string | null | undefined): string {
  const wanted = (background ?? "").toUpperCase();
  const index = TAG_COLORS.findIndex((color) => color === wanted);
  return index === -1 ? DEFAULT_TAG_TEXT_COLOR : TAG_TEXT_COLORS[index];
}
