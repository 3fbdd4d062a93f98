import { rcolor } from "@/js/utils/colors";

let drawn: string | undefined;

/**
 * The colour new spaces get: drawn once per page load, so every space created
 * before the next reload shares it.
 */
export function spaceColor(): string {
  drawn ??= rcolor();
  return drawn;
}
