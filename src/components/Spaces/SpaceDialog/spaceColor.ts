export const SPACE_COLORS = [
  "#FB8C72",
  "#34D7F8",
  "#D867C7",
  "#FBD067",
  "#47A1ED",
  "#4ED297",
  "#D5E1E4",
] as const;

let drawn: string | undefined;

/**
 * The colour new spaces get: drawn once per page load, so every space created
 * before the next reload shares it.
 */
export function spaceColor(random: () => number = Math.random): string {
  drawn ??=
    SPACE_COLORS[Math.min(SPACE_COLORS.length - 1, Math.floor(random() * SPACE_COLORS.length))];
  return drawn;
}
